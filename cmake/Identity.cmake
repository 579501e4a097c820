# The names the desktop knows the program and its documents by, in one place.
# The program writes its per-user desktop entry and MIME package under the same
# names as the system-wide files the package installs (src/ui/platform gets them
# as compile definitions, packaging/ installs the files), so that the two are
# one entry and one type and never compete.
include(GNUInstallDirs)

set(OZMIRA_PROGRAM_NAME ozmira)
# Reverse-DNS, as the desktop entry, AppStream and the icon theme want it.
set(OZMIRA_APP_ID com.kestrune.Ozmira)
set(OZMIRA_MIME_TYPE application/x-ozmira-loan)
set(OZMIRA_STANDARD_MIME_TYPE application/x-ozmira-standard-loan)
string(REPLACE "/" "-" OZMIRA_DOCUMENT_ICON "${OZMIRA_MIME_TYPE}")

# Where the help collection, the language files and the example documents
# are installed (the Help menu's .url files would be looked for there too;
# none is shipped), and the same folder seen from the installed program. The
# program looks there first and beside itself second
# (src/ui/platform/DataFiles.h).
set(OZMIRA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${OZMIRA_PROGRAM_NAME})
file(RELATIVE_PATH OZMIRA_DATADIR_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/${OZMIRA_PROGRAM_NAME})

# The desktop entry and the MIME package, configured once: the program embeds
# these very files (src/ui) and the package installs them (packaging/).
# The build tree lays the program and its data files out as an installation
# does (bin/ozmira, share/ozmira/...), so that the program finds them in the
# build by the same rule (ui/platform/DataFiles.h). Every folder that builds
# a data file writes it here, never into another folder's build directory.
set(OZMIRA_BUILD_BINDIR ${PROJECT_BINARY_DIR}/bin)
cmake_path(ABSOLUTE_PATH OZMIRA_DATADIR_FROM_BINDIR BASE_DIRECTORY ${OZMIRA_BUILD_BINDIR}
           NORMALIZE OUTPUT_VARIABLE OZMIRA_BUILD_DATADIR)

set(OZMIRA_DESKTOP_DIR ${PROJECT_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/ozmira.desktop.in
               ${OZMIRA_DESKTOP_DIR}/${OZMIRA_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/ozmira-mime.xml.in
               ${OZMIRA_DESKTOP_DIR}/${OZMIRA_APP_ID}.xml @ONLY)
