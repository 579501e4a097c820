# ozmira_target_warnings(target): the warning set of every target of ours.
function(ozmira_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                         -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
  if(OZMIRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# ozmira_target_conversion_warnings(target): implicit conversions that may
# change a value are errors too. For the standard-library layers, where money
# counts, day numbers and extended reals meet.
function(ozmira_target_conversion_warnings target)
  target_compile_options(${target} PRIVATE -Wconversion)
endfunction()
