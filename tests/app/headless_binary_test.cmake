# Runs the game binary: headless twice with the same seed and input, checking
# that the traces are byte for byte the same and that the screenshot is a PNG;
# then command lines that must fail with a message, and a start without a display.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/input.txt "# a drag on the board\n70 down 360 640\n80 move 460 640\n90 up\n")
foreach(run a b)
    execute_process(COMMAND ${GAME} --headless --frames 120 --seed 42 --save-dir ${WORK}/save-${run}
                            --input ${WORK}/input.txt --trace ${WORK}/trace-${run}.jsonl
                            --screenshot 100 ${WORK}/shot-${run}.png
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the game exited with ${result}")
    endif()
endforeach()
file(READ ${WORK}/trace-a.jsonl a)
file(READ ${WORK}/trace-b.jsonl b)
if(NOT a STREQUAL b)
    message(FATAL_ERROR "the same seed and input gave different traces")
endif()
string(REGEX MATCHALL "\n" newlines "${a}")
list(LENGTH newlines count)
if(NOT count EQUAL 120)
    message(FATAL_ERROR "expected 120 trace lines, found ${count}")
endif()
file(READ ${WORK}/shot-a.png header LIMIT 8 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the screenshot is not a PNG")
endif()
execute_process(COMMAND ${GAME} --headless --frames x RESULT_VARIABLE bad OUTPUT_QUIET ERROR_QUIET)
if(NOT bad EQUAL 2)
    message(FATAL_ERROR "a bad option should exit with 2, not ${bad}")
endif()

# Runs the game with the arguments and checks its exit code and what it says.
function(expect_run code says)
    execute_process(COMMAND ${GAME} --headless --save-dir ${WORK}/save-x ${ARGN}
                    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    if(NOT result EQUAL ${code})
        message(FATAL_ERROR "match3 ${ARGN}: exit ${result}, expected ${code}: ${errors}")
    endif()
    string(FIND "${errors}" "${says}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "match3 ${ARGN}: expected '${says}' in: ${errors}")
    endif()
endfunction()

file(WRITE ${WORK}/empty.txt "")
file(MAKE_DIRECTORY ${WORK}/a-folder)
expect_run(0 "" --frames 5 --input ${WORK}/empty.txt)
expect_run(1 "it is a folder" --frames 5 --input ${WORK}/a-folder)
expect_run(1 "cannot read the input file" --frames 5 --input ${WORK}/no-such-file.txt)
expect_run(1 "cannot write the trace file /dev/full" --frames 200 --trace /dev/full)
expect_run(1 "/dev/full" --frames 10 --screenshot 5 /dev/full)
expect_run(2 "never reached" --frames 10 --screenshot 10 ${WORK}/never.png)
expect_run(2 "comes after --trace-to" --frames 10 --trace ${WORK}/t.jsonl --trace-from 9 --trace-to 3)
# The quit button ends the game at frame 120, before the picture's frame.
file(WRITE ${WORK}/quit.txt "5 down 360 700\n6 up\n30 down 145 265\n31 up\n100 down 70 62\n101 up\n120 down 360 640\n121 up\n")
expect_run(1 "before frame 500" --frames 1000 --input ${WORK}/quit.txt --screenshot 500 ${WORK}/late.png)

# Without a display the windowed game says so and exits, instead of running unseen.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
                        ${GAME} --frames 5 --save-dir ${WORK}/save-nodisplay
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
string(FIND "${errors}" "no display to show the window on" at)
if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "without a display: exit ${result}: ${errors}")
endif()
