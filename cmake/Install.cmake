# Desktop install: the binary, its content under share/trimsworth/, the menu entry, the icon and
# the software-centre description, each where desktops look for them.
include(GNUInstallDirs)
set(TW_APP_ID org.trimsworth.Trimsworth)
set(TW_INSTALL_CONTENT_DIR "${CMAKE_INSTALL_DATADIR}/trimsworth")

# The installed game looks for its content relative to its own executable, so it runs from any
# prefix the player picked.
file(RELATIVE_PATH TW_CONTENT_FROM_BINARY
  "/${CMAKE_INSTALL_BINDIR}" "/${TW_INSTALL_CONTENT_DIR}")
target_compile_definitions(trimsworth PRIVATE TW_CONTENT_FROM_BINARY="${TW_CONTENT_FROM_BINARY}")

install(TARGETS trimsworth RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${ASSET_DIR}/" DESTINATION "${TW_INSTALL_CONTENT_DIR}")
install(DIRECTORY "${GENERATED_DIR}/sounds" DESTINATION "${TW_INSTALL_CONTENT_DIR}")
install(DIRECTORY "${GENERATED_DIR}/raster-seed" DESTINATION "${TW_INSTALL_CONTENT_DIR}" OPTIONAL)
install(FILES "${CMAKE_SOURCE_DIR}/dist/${TW_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/dist/${TW_APP_ID}.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_SOURCE_DIR}/dist/${TW_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

if(BUILD_TESTS)
  add_test(NAME install.desktop
    COMMAND bash "${CMAKE_SOURCE_DIR}/tests/install/installed_day.sh"
      "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}/tests/scenarios/day_report.scn")
  set_tests_properties(install.desktop PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
