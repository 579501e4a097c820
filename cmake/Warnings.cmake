# ozmira_target_warnings(target): the warning set of every target of ours.
function(ozmira_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                         -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
  if(OZMIRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
