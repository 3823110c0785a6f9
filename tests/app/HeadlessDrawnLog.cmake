# Runs the game headless twice, drawing only the screenshot frame and drawing
# every frame, and fails unless both logs and both screenshots are the same.
# Analytics values that are wall-clock durations, reminder dates and the file names are masked.
# cmake -DGAME=path/to/sorvelo -DOUT=folder -P HeadlessDrawnLog.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
foreach(run read every)
  set(extra "")
  if(run STREQUAL "every")
    set(extra "--draw-every-frame")
  endif()
  execute_process(
    COMMAND "${GAME}" --headless --autoplay --frames 900 --data-dir "${OUT}/data-${run}"
            --screenshot "${OUT}/${run}.png" ${extra}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run '${run}' failed (${rc}):\n${out}")
  endif()
  # Log lines only (a sanitiser's exit report is not the game's).
  string(REGEX MATCHALL "\\[(info|warning|error)\\][^\n]*" lines "${out}")
  string(JOIN "\n" out ${lines})
  string(REGEX REPLACE "= [-0-9.E]+" "= #" out "${out}")
  # Reminders are planned from the wall clock.
  string(REGEX REPLACE "fired at : [-0-9T:.+]+" "fired at : #" out "${out}")
  string(REPLACE "${OUT}/${run}.png" "SHOT" out "${out}")
  string(REPLACE "${OUT}/data-${run}" "DATA" out "${out}")
  set(log_${run} "${out}")
  file(WRITE "${OUT}/${run}.log" "${out}")
endforeach()
if(NOT log_read STREQUAL log_every)
  execute_process(COMMAND diff "${OUT}/read.log" "${OUT}/every.log" OUTPUT_VARIABLE d)
  message(FATAL_ERROR "the log changes when every frame is drawn:\n${d}")
endif()
string(FIND "${log_read}" "screenshot written" found)
if(found EQUAL -1)
  message(FATAL_ERROR "no screenshot was written:\n${log_read}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/read.png" "${OUT}/every.png" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the screenshot differs when every frame is drawn")
endif()
