# Speaks each narration script into a WAV clip beside the executable.
#
#   quorvane_add_narration(<target> "<script.txt;...>" <out_dir>)
#
# <target> is always created and built by default. Without espeak-ng it makes nothing and the
# program stays silent: every lesson still waits its clip's fixed length and shows the caption, so
# a machine without a synthesiser can build and use the whole program.

# Each script is written to fit the shortest wait it is played with at this speed (words per
# minute). A faster voice leaves silence at the end of the wait; a slower one would cut the clip
# off when the next step starts, which tst_narration_clips catches.
set(QUORVANE_NARRATION_RATE 160)
set(QUORVANE_NARRATION_VOICE en-us)

find_program(QUORVANE_ESPEAK_NG NAMES espeak-ng DOC "espeak-ng, which speaks the narration clips")

function(quorvane_add_narration target scripts out_dir)
  if(NOT QUORVANE_ESPEAK_NG)
    message(STATUS "espeak-ng not found: the narration clips are not made and the lessons are silent")
    add_custom_target(${target} ALL SOURCES ${scripts})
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

  add_custom_target(${target} ALL DEPENDS ${clips} SOURCES ${scripts})
endfunction()
