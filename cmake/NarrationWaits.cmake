# cmake -DSOURCE_DIR=<repo> -DFOLDERS=<a;b> -DOUTPUT=<table> -P NarrationWaits.cmake
#
# Writes each narration clip's shortest wait, as the windows' code asks for it
# (`PlayClip(QStringLiteral("v12.wav"), 45)`), one "<clip> <seconds>" line each, sorted. The clips
# are fitted to these waits and tst_narration_clips holds them to the same table. The file is
# rewritten only when a wait changed, so an edit elsewhere in a window re-speaks nothing.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/NarrationWav.cmake)

set(call_pattern "PlayClip\\([ \t\r\n]*QStringLiteral\\(\"([^\"]+)\\.wav\"\\)[ \t\r\n]*,[ \t\r\n]*([0-9.]+)[ \t\r\n]*\\)")
set(clips)
foreach(folder IN LISTS FOLDERS)
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(READ "${source}" code)
    string(REGEX MATCHALL "${call_pattern}" calls "${code}")
    foreach(call IN LISTS calls)
      string(REGEX MATCH "${call_pattern}" call "${call}")
      set(clip "${CMAKE_MATCH_1}")
      quorvane_seconds_to_ms("${CMAKE_MATCH_2}" wait_ms)
      if(NOT DEFINED shortest_${clip} OR wait_ms LESS shortest_${clip})
        set(shortest_${clip} ${wait_ms})
        set(seconds_${clip} "${CMAKE_MATCH_2}")
      endif()
      list(APPEND clips "${clip}")
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES clips)
list(SORT clips)

set(table "")
foreach(clip IN LISTS clips)
  string(APPEND table "${clip} ${seconds_${clip}}\n")
endforeach()
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL table)
  file(WRITE "${OUTPUT}" "${table}")
endif()
