# Runs the game binary: headless twice with the same seed and input, checking
# that the traces are byte for byte the same and that the screenshot is a PNG;
# a run that ends in the frame that saves a won level; then command lines that must fail with a message, writes that fail, a run
# stopped by a signal, and a start without a display.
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
# The level of the example ends in frame 1447, the last one run: the save it starts
# there is written before the game ends, as a longer run writes it.
execute_process(COMMAND ${GAME} --headless --seed 7 --frames 1448 --save-dir ${WORK}/save-won
                        --input ${EXAMPLES}/replay-win-level-1.txt
                RESULT_VARIABLE result)
set(saved "")
if(EXISTS ${WORK}/save-won/savegame.sav)
    file(READ ${WORK}/save-won/savegame.sav saved)
endif()
if(NOT result EQUAL 0 OR NOT saved STREQUAL "[0]\nlevel = 1\n\n\n[Level]\n1 = 5550\n")
    message(FATAL_ERROR "a run ending on its won level: exit ${result}, saving '${saved}'")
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
expect_run(1 "cannot write the trace file /dev/full: No space left on device" --frames 200 --trace /dev/full)
expect_run(1 "cannot write the screenshot /dev/full: No space left on device" --frames 10 --screenshot 5 /dev/full)
expect_run(1 "cannot write the trace file ${WORK}/none/t.jsonl: No such file or directory"
           --frames 10 --trace ${WORK}/none/t.jsonl)
foreach(option --trace-from --trace-to --trace-every)
    expect_run(2 "${option} needs --trace" --frames 10 ${option} 2)
endforeach()
expect_run(2 "never reached" --frames 10 --screenshot 10 ${WORK}/never.png)
expect_run(2 "comes after --trace-to" --frames 10 --trace ${WORK}/t.jsonl --trace-from 9 --trace-to 3)
# The quit button ends the game at frame 120, before the picture's frame.
file(WRITE ${WORK}/quit.txt "5 down 360 700\n6 up\n30 down 145 265\n31 up\n100 down 70 62\n101 up\n120 down 360 640\n121 up\n")
expect_run(1 "before frame 500" --frames 1000 --input ${WORK}/quit.txt --screenshot 500 ${WORK}/late.png)

# A write that fails, or a run that fails after it began, leaves the file that
# was at the target byte for byte and nothing new beside it. The first argument
# is "limited" for a run whose files may not grow past 2 KB (a write past that
# fails as on a full disk, for root too, whom no permission stops), else "plain".
function(expect_kept files says target)
    set(kept ${WORK}/kept)
    file(REMOVE_RECURSE ${kept})
    file(MAKE_DIRECTORY ${kept})
    file(WRITE ${kept}/${target} "what was there before\n")
    file(GLOB before RELATIVE ${kept} ${kept}/*)
    set(run ${GAME})
    if(files STREQUAL "limited")
        # Ignored, the signal the limit sends lets the write fail instead of ending
        # the game. Lines, not semicolons: those would split the CMake list.
        set(run sh -c "trap '' XFSZ\nulimit -f 4\nexec \"\$0\" \"\$@\"" ${GAME})
    endif()
    string(REPLACE "TARGET" ${kept}/${target} arguments "${ARGN}")
    string(REPLACE "TARGET" ${kept}/${target} says "${says}")
    execute_process(COMMAND ${run} --headless --save-dir ${WORK}/save-kept ${arguments}
                    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    file(GLOB after RELATIVE ${kept} ${kept}/*)
    file(READ ${kept}/${target} now)
    string(FIND "${errors}" "${says}" at)
    if(NOT result EQUAL 1 OR at EQUAL -1 OR NOT now STREQUAL "what was there before\n" OR NOT before STREQUAL after)
        message(FATAL_ERROR "match3 ${arguments}: exit ${result} (1 expected), saying '${errors}' ('${says}' expected), "
                            "leaving ${after} (${before} expected) and '${now}' in ${target}")
    endif()
endfunction()

expect_kept(limited "cannot write the trace file TARGET: File too large" t.jsonl --frames 10 --trace TARGET)
expect_kept(limited "cannot write the screenshot TARGET: File too large" shot.png --frames 10 --screenshot 5 TARGET)
expect_kept(plain "No such file or directory" t.jsonl --frames 10 --trace TARGET --screenshot 5 ${WORK}/none/shot.png)
expect_kept(plain "before frame 500" t.jsonl --frames 1000 --input ${WORK}/quit.txt --trace TARGET
            --screenshot 500 ${WORK}/late.png)

# SIGTERM (Ctrl-C too) ends a run of no set length after a frame, with its trace
# whole and in its place. The run is in the background, where a shell would
# ignore Ctrl-C for it, so it gets SIGTERM once its trace has begun.
set(stopped ${WORK}/stopped.jsonl)
execute_process(COMMAND sh -c "\"$0\" --headless --save-dir \"$1\" --trace \"$2\" & game=$!
                               while [ ! -s \"$2.tmp\" ] && kill -0 $game 2>/dev/null; do sleep 0.05; done
                               kill -TERM $game; wait $game" ${GAME} ${WORK}/save-stopped ${stopped}
                RESULT_VARIABLE result)
file(GLOB left ${stopped}*)
set(last "")
if(EXISTS ${stopped})
    file(SIZE ${stopped} size)
    math(EXPR size "${size} - 1")
    file(READ ${stopped} last OFFSET ${size} HEX)
endif()
if(NOT result EQUAL 0 OR NOT "${left}" STREQUAL "${stopped}" OR NOT last STREQUAL "0a")
    message(FATAL_ERROR "a stopped run: exit ${result}, leaving ${left}, the trace's last byte '${last}' (0a expected)")
endif()

# Without a display the windowed game says so and exits, instead of running unseen.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
                        ${GAME} --frames 5 --save-dir ${WORK}/save-nodisplay
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
string(FIND "${errors}" "no display to show the window on" at)
if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "without a display: exit ${result}: ${errors}")
endif()
