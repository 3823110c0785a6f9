# Runs the game in a window on a virtual X display (smaller than the game, so
# the frame is drawn at the window's pixels) and checks that the window opened
# with OpenGL and that the screenshot is still drawn at the game's full size.
# cmake -DXVFB_RUN=path/to/xvfb-run -DGAME=path/to/sorvelo -DOUT=folder -P WindowRun.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 800x600x24" "${GAME}" --frames 90 --data-dir "${OUT}/data"
          --screenshot "${OUT}/window.png"
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run failed (${rc}):\n${out}")
endif()
if(NOT out MATCHES "Render: window [0-9]+x[0-9]+ showing 1080x1920" OR NOT out MATCHES "OpenGL")
  message(FATAL_ERROR "no OpenGL window was opened:\n${out}")
endif()
if(NOT EXISTS "${OUT}/window.png")
  message(FATAL_ERROR "no screenshot:\n${out}")
endif()
# PNG width and height: bytes 16..23 of the file.
file(READ "${OUT}/window.png" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "0000043800000780")
  message(FATAL_ERROR "the screenshot is not 1080x1920 (IHDR ${size})")
endif()
