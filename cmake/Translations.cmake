# The program's catalogues, one per language besides English, which the sources are written in.
# lrelease turns each translations/quorvane_<code>.ts into a .qm file compiled into the program
# (under :/translations), so a build folder, an installed program and every test find the same
# catalogues with no path to look up. `cmake --build <build> --target update_translations` runs
# lupdate over every room's sources and refreshes the .ts files with the texts that changed.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(QUORVANE_LANGUAGES de es fr pt_BR ar)
set(quorvane_ts_files)
foreach(language IN LISTS QUORVANE_LANGUAGES)
  list(APPEND quorvane_ts_files ${PROJECT_SOURCE_DIR}/translations/quorvane_${language}.ts)
endforeach()

set(quorvane_translated_rooms runtime scenes lessons selftests lab results sound shell)
set(quorvane_translated_sources)
foreach(room IN LISTS quorvane_translated_rooms)
  file(GLOB_RECURSE room_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${room}/*.cpp
       ${PROJECT_SOURCE_DIR}/${room}/*.h)
  list(APPEND quorvane_translated_sources ${room_sources})
endforeach()

# Embedded in the runtime's program room, where the language is chosen and its catalogue loaded.
# Without locations the catalogues change only when a text does, not whenever a line moves.
qt_add_translations(quorvane_program
  TS_FILES ${quorvane_ts_files}
  SOURCES ${quorvane_translated_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
  RESOURCE_PREFIX /translations
  LUPDATE_OPTIONS -locations none)
