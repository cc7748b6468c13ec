# Speaks the narration scripts into WAV clips beside the executable.
#
#   quorvane_add_narration(<target> "<script.txt;...>" "<lang/script.txt;...>" <scripts_dir>
#                          <out_dir>)
#
# The English scripts are spoken into <out_dir>/<name>.wav; each translation
# (<scripts_dir>/<lang>/<name>.txt) whose language has a voice below into
# <out_dir>/narration/<lang>/<name>.wav. <target> is always created and built by default. Without
# espeak-ng it makes nothing and the program stays silent: every lesson still waits its clip's
# fixed length and shows the caption, so a machine without a synthesiser can build and use the
# whole program.

# Each English script is written to fit the shortest wait it is played with at this speed (words
# per minute). A faster voice leaves silence at the end of the wait; a slower one would cut the
# clip off when the next step starts, which tst_narration_clips catches.
set(QUORVANE_NARRATION_RATE 160)
set(QUORVANE_NARRATION_VOICE en-us)

# The espeak-ng voice of each spoken translation. A language with captions and no voice here
# (Arabic: no voice has passed a listening check) is shown in captions and not spoken.
set(QUORVANE_NARRATION_VOICES de=de es=es fr=fr-fr pt_BR=pt-br)
# A translation is spoken at the English rate if it fits its wait there, and otherwise faster, up
# to this ceiling: about a fifth above the English rate, still an ordinary brisk talking pace
# that a student follows without strain; beyond about 200 wpm espeak-ng's voices start to swallow
# their unstressed syllables. The clip should end this long before its wait does, so the next
# step never clips its last word.
set(QUORVANE_NARRATION_RATE_CEILING 195)
set(QUORVANE_NARRATION_MARGIN_MS 300)

# The folders whose windows play clips; their `PlayClip(QStringLiteral("x.wav"), N)` calls give
# each clip's shortest wait.
set(QUORVANE_NARRATION_WINDOW_FOLDERS lessons selftests shell scenes lab runtime/exercise)

find_program(QUORVANE_ESPEAK_NG NAMES espeak-ng DOC "espeak-ng, which speaks the narration clips")

# The table of each clip's shortest wait, <binary dir>/narration-waits.txt, made from the
# windows' code whether or not anything is spoken: the clips are fitted to it and
# tst_narration_clips reads it.
set(QUORVANE_NARRATION_WAITS ${CMAKE_BINARY_DIR}/narration-waits.txt)
set(QUORVANE_NARRATION_FIT ${CMAKE_BINARY_DIR}/narration-fit.txt)

function(_quorvane_narration_waits target)
  set(globs)
  foreach(folder IN LISTS QUORVANE_NARRATION_WINDOW_FOLDERS)
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  add_custom_command(
    OUTPUT ${QUORVANE_NARRATION_WAITS}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            "-DFOLDERS=${QUORVANE_NARRATION_WINDOW_FOLDERS}" -DOUTPUT=${QUORVANE_NARRATION_WAITS}
            -P ${CMAKE_SOURCE_DIR}/cmake/NarrationWaits.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/NarrationWaits.cmake
            ${CMAKE_SOURCE_DIR}/cmake/NarrationWav.cmake
    COMMENT "Reading the narration clips' waits from the windows"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${QUORVANE_NARRATION_WAITS})
  set_target_properties(${target} PROPERTIES QUORVANE_WAITS_TABLE ${QUORVANE_NARRATION_WAITS})
endfunction()

function(quorvane_add_narration target scripts translations scripts_dir out_dir)
  _quorvane_narration_waits(${target}_waits)
  if(NOT QUORVANE_ESPEAK_NG)
    message(STATUS "espeak-ng not found: the narration clips are not made and the lessons are silent")
    add_custom_target(${target} ALL SOURCES ${scripts})
    add_dependencies(${target} ${target}_waits)
    return()
  endif()

  set(clips)
  foreach(script IN LISTS scripts)
    get_filename_component(name "${script}" NAME_WE)
    set(clip "${out_dir}/${name}.wav")
    # The clip depends on this file too, so a change of rate or voice re-speaks every clip.
    add_custom_command(
      OUTPUT "${clip}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND "${QUORVANE_ESPEAK_NG}" -v ${QUORVANE_NARRATION_VOICE} -s ${QUORVANE_NARRATION_RATE}
              -f "${script}" -w "${clip}"
      DEPENDS "${script}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
      COMMENT "Speaking narration clip ${name}.wav"
      VERBATIM)
    list(APPEND clips "${clip}")
  endforeach()

  set(spoken)
  set(silent)
  set(records)
  set(record_dir ${CMAKE_BINARY_DIR}/narration-fit)
  foreach(translation IN LISTS translations)
    get_filename_component(language "${translation}" DIRECTORY)
    get_filename_component(name "${translation}" NAME_WE)
    set(voice)
    foreach(pair IN LISTS QUORVANE_NARRATION_VOICES)
      if(pair MATCHES "^${language}=(.+)$")
        set(voice ${CMAKE_MATCH_1})
      endif()
    endforeach()
    if(NOT voice)
      list(APPEND silent ${language})
      continue()
    endif()
    list(APPEND spoken ${language})
    set(clip "${out_dir}/narration/${language}/${name}.wav")
    set(record "${record_dir}/${language}/${name}.fit")
    add_custom_command(
      OUTPUT "${clip}" "${record}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}/narration/${language}"
              "${record_dir}/${language}"
      COMMAND ${CMAKE_COMMAND} "-DESPEAK=${QUORVANE_ESPEAK_NG}" -DVOICE=${voice}
              "-DSCRIPT=${scripts_dir}/${translation}" "-DCLIP=${clip}"
              "-DWAITS=${QUORVANE_NARRATION_WAITS}" -DRATE=${QUORVANE_NARRATION_RATE}
              -DCEILING=${QUORVANE_NARRATION_RATE_CEILING}
              -DMARGIN_MS=${QUORVANE_NARRATION_MARGIN_MS} "-DRECORD=${record}"
              -P ${CMAKE_SOURCE_DIR}/cmake/FitNarrationClip.cmake
      DEPENDS "${scripts_dir}/${translation}" ${QUORVANE_NARRATION_WAITS}
              "${CMAKE_CURRENT_FUNCTION_LIST_FILE}" ${CMAKE_SOURCE_DIR}/cmake/FitNarrationClip.cmake
              ${CMAKE_SOURCE_DIR}/cmake/NarrationWav.cmake
      COMMENT "Speaking narration clip ${language}/${name}.wav to fit its wait"
      VERBATIM)
    list(APPEND clips "${clip}")
    list(APPEND records "${record}")
  endforeach()
  list(REMOVE_DUPLICATES spoken)
  list(REMOVE_DUPLICATES silent)

  add_custom_command(
    OUTPUT ${QUORVANE_NARRATION_FIT}
    COMMAND ${CMAKE_COMMAND} -DAPP_DIR=${out_dir} -DWAITS=${QUORVANE_NARRATION_WAITS}
            -DRECORDS=${record_dir} -DENGLISH_RATE=${QUORVANE_NARRATION_RATE}
            -DCEILING=${QUORVANE_NARRATION_RATE_CEILING} "-DSPOKEN=${spoken}" "-DSILENT=${silent}"
            -DOUTPUT=${QUORVANE_NARRATION_FIT} -P ${CMAKE_SOURCE_DIR}/cmake/NarrationFitTable.cmake
    COMMAND ${CMAKE_COMMAND} -E cat ${QUORVANE_NARRATION_FIT}
    DEPENDS ${clips} ${records} ${QUORVANE_NARRATION_WAITS}
            ${CMAKE_SOURCE_DIR}/cmake/NarrationFitTable.cmake
    COMMENT "Measuring the narration clips against their waits"
    VERBATIM)

  list(TRANSFORM translations PREPEND "${scripts_dir}/")
  add_custom_target(${target} ALL DEPENDS ${clips} ${QUORVANE_NARRATION_FIT}
                    SOURCES ${scripts} ${translations})
  add_dependencies(${target} ${target}_waits)
endfunction()
