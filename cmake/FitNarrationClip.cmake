# cmake -DESPEAK=<espeak-ng> -DVOICE=<voice> -DSCRIPT=<txt> -DCLIP=<wav> -DWAITS=<table>
#       -DRATE=<wpm> -DCEILING=<wpm> -DMARGIN_MS=<ms> -DRECORD=<file> -P FitNarrationClip.cmake
#
# Speaks one translated script so that it ends a little before the shortest wait it is played
# with: first at the English rate, then, if it runs too long, at the rate its length says it
# needs, stepping up until it fits or reaches the ceiling. A clip that cannot fit is still made,
# at the ceiling, and its record says so. The record is "<rate> <milliseconds> <fits|long>".
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/NarrationWav.cmake)

get_filename_component(name "${CLIP}" NAME_WE)
quorvane_read_waits("${WAITS}" wait)
if(NOT DEFINED wait_${name})
  message(FATAL_ERROR "${SCRIPT}: no window plays ${name}.wav, so it has no wait to fit")
endif()
quorvane_seconds_to_ms("${wait_${name}}" wait_ms)
math(EXPR target_ms "${wait_ms} - ${MARGIN_MS}")

function(speak rate out_ms)
  execute_process(COMMAND "${ESPEAK}" -v ${VOICE} -s ${rate} -f "${SCRIPT}" -w "${CLIP}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "espeak-ng could not speak ${SCRIPT}")
  endif()
  quorvane_wav_milliseconds("${CLIP}" ms)
  if(ms LESS 0)
    message(FATAL_ERROR "${CLIP} is no WAV file that can be measured")
  endif()
  set(${out_ms} ${ms} PARENT_SCOPE)
endfunction()

set(rate ${RATE})
speak(${rate} ms)
while(ms GREATER target_ms AND rate LESS CEILING)
  # Speech time falls a little slower than the rate rises (pauses stay put), so aim at the
  # needed rate rounded up to a step of 5, and step on from there if it still runs long.
  math(EXPR needed "(${rate} * ${ms} + ${target_ms} - 1) / ${target_ms}")
  math(EXPR next "((${needed} + 4) / 5) * 5")
  math(EXPR stepped "${rate} + 5")
  if(next LESS stepped)
    set(next ${stepped})
  endif()
  if(next GREATER CEILING)
    set(next ${CEILING})
  endif()
  set(rate ${next})
  speak(${rate} ms)
endwhile()

if(ms GREATER wait_ms)
  set(verdict long)
else()
  set(verdict fits)
endif()
file(WRITE "${RECORD}" "${rate} ${ms} ${verdict}\n")
