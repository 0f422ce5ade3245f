# Each folder of *_test.cpp files is one program: tests/engine/core becomes engine_core_tests.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

pebblor_precompile(precompiled_tests tests/support/precompiled.h)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

function(pebblor_test_sources target)
  target_include_directories(${target} PRIVATE tests)
  target_precompile_headers(${target} REUSE_FROM precompiled_tests)
  target_link_libraries(${target} PRIVATE GTest::gmock)
endfunction()

add_library(TestMain OBJECT tests/support/main.cpp tests/support/engine_test.cpp tests/support/user_input.cpp)
pebblor_test_sources(TestMain)

file(GLOB_RECURSE fixtures CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER fixtures EXCLUDE REGEX "/support/(main|engine_test|user_input|game_fonts)\\.cpp$")
add_library(Fixtures STATIC ${fixtures} $<TARGET_OBJECTS:precompiled_tests>)
pebblor_test_sources(Fixtures)

file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*_test.cpp)
list(FILTER folders EXCLUDE REGEX "^support/")
list(TRANSFORM folders REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "_" target ${folder}_tests)
  file(GLOB sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  add_executable(${target} ${sources})
  pebblor_test_sources(${target})
  # The engine's own tests stand without the game.
  if(folder MATCHES "^engine")
    target_link_libraries(${target} PRIVATE TestMain Engine PkgConfig::Devices)
  else()
    target_sources(${target} PRIVATE tests/support/game_fonts.cpp)
    target_link_libraries(${target} PRIVATE TestMain Fixtures Scenes)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endforeach()

# The platform tests load this by name.
add_library(platform_stand_in MODULE tests/libraries/platform_stand_in.cpp)
add_dependencies(runlogic_platform_tests platform_stand_in)

pebblor_program(pebblor-bench bench)
# The fixtures drive the game by simulated input.
target_sources(pebblor-bench PRIVATE tests/support/user_input.cpp)
target_include_directories(pebblor-bench PRIVATE tests)
target_link_libraries(pebblor-bench PRIVATE Fixtures benchmark::benchmark_main)
# Each benchmark briefly, only to see that it runs: the figures come from the release build.
add_test(NAME bench.runs COMMAND pebblor-bench --benchmark_min_time=0.01)

add_dependencies(player_tests pebblor pebblor-autoplay)

# The scripted player, which plays whole runs through the devices.
add_executable(pebblor-autoplay tests/autoplay/main.cpp tests/support/user_input.cpp)
pebblor_test_sources(pebblor-autoplay)
target_link_libraries(pebblor-autoplay PRIVATE Fixtures Scenes)

# Whole runs by mouse and by gamepad, and by a profile that has played a while, whose run draws its destination; under
# the sanitizer build they run under the sanitizers too.
add_test(NAME autoplay.mouse COMMAND pebblor-autoplay --seeds 1-1)
add_test(NAME autoplay.gamepad COMMAND pebblor-autoplay --seeds 1-1 --gamepad)
add_test(NAME autoplay.unlocked COMMAND pebblor-autoplay --seeds 1-1 --unlocked)
# The first seed looks into the options on the title menu before its run; these two look into the book and the save
# slots.
add_test(NAME autoplay.title_visits COMMAND pebblor-autoplay --seeds 2-3)
# In its second level's first fight the fourth seed pauses, opens the book from the pause menu, follows a link in it
# and comes back through the pause menu; the fifth switches the counter to the profile's points and back.
add_test(NAME autoplay.run_visits COMMAND pebblor-autoplay --seeds 4-5)
# By pad the fourth seed goes into the book and straight back, and the fifth switches the counter.
add_test(NAME autoplay.run_visits_by_pad COMMAND pebblor-autoplay --seeds 4-5 --gamepad)
# By pad the third seed visits the save slots, touches the delete of the slot in use too briefly to delete it, and
# loads it again.
add_test(NAME autoplay.title_slots_by_pad COMMAND pebblor-autoplay --seeds 3-3 --gamepad)
# By pad the eighth seed walks the home screen from the party's dice to the relics and back, the ninth steps the title's
# screen shake option there and back, and the eleventh, by pad and by mouse, deletes a second profile's save slot by
# holding its delete button; the sixteenth, by pad, steps through a fight's prize of several dice with a die's sheet
# open.
add_test(NAME autoplay.pad_walks COMMAND pebblor-autoplay --seeds 8-11 --gamepad)
add_test(NAME autoplay.spare_slot_deleted COMMAND pebblor-autoplay --seeds 11-11)
add_test(NAME autoplay.prize_by_pad COMMAND pebblor-autoplay --seeds 16-16 --gamepad)
# The unlocked first seed also buys a perk at the shop where its run ends, by holding its buy button.
set_tests_properties(autoplay.unlocked PROPERTIES TIMEOUT 2400)
# Late in its run, by pad, the fourteenth seed gives the run up by holding the pause menu's give-up button, and the
# fifteenth, quitting to the menu as it resumes, holds the menu's give-up of the saved run and plays a new one.
add_test(NAME autoplay.given_up_by_pad COMMAND pebblor-autoplay --seeds 14-14 --gamepad)
add_test(NAME autoplay.saved_run_given_up_by_pad COMMAND pebblor-autoplay --seeds 15-15 --resume --gamepad)
set_tests_properties(autoplay.given_up_by_pad autoplay.saved_run_given_up_by_pad PROPERTIES TIMEOUT 2400)
# The first play by gamepad alone, through the story and the tutorial run, which points the way with its hints and
# markers, and on through an ordinary run: the focus must reach every marked thing, so that no run needs a click on one
# (marker_clicks).
add_test(NAME autoplay.first_play_gamepad COMMAND pebblor-autoplay --fresh --seeds 1-3 --gamepad)
# A player who leaves in the middle of a lesson, by the pause menu or by closing the game, starts again on the same
# data folder and still gets through the tutorial into an ordinary run: in the tutorial run's first fight and its
# shop, in the guided fight, and in the scene tutorial.
add_test(NAME autoplay.left_at_a_lesson COMMAND pebblor-autoplay --fresh --leave-at 9 --seeds 1-1)
add_test(NAME autoplay.closed_at_a_lesson COMMAND pebblor-autoplay --fresh --close-at 22 --seeds 1-1 --gamepad)
add_test(NAME autoplay.tutorial_fight_closed COMMAND pebblor-autoplay --scene tutorial-fight --close-at 12 --seeds 1-1
                                                  --gamepad)
# An odd seed closes the game by the pause menu's button: by the pad in the run above, by the mouse in the guided
# fight here.
add_test(NAME autoplay.tutorial_fight_quit COMMAND pebblor-autoplay --scene tutorial-fight --close-at 12 --seeds 1-1)
add_test(NAME autoplay.scene_tutorial_left COMMAND pebblor-autoplay --scene scene-tutorial --leave-at 14 --seeds 1-1)
# The run that the run set-up's scene tutorial starts, with the guide's steps.
add_test(NAME autoplay.scene_tutorial COMMAND pebblor-autoplay --scene scene-tutorial --seeds 1-1)
add_test(NAME autoplay.scene_tutorial_gamepad COMMAND pebblor-autoplay --scene scene-tutorial --seeds 1-1 --gamepad)
# The guided fight of the run set-up, and the tutorial run that it leads on to.
add_test(NAME autoplay.tutorial_fight COMMAND pebblor-autoplay --scene tutorial-fight --seeds 1-2)
add_test(NAME autoplay.tutorial_fight_gamepad COMMAND pebblor-autoplay --scene tutorial-fight --seeds 1-2 --gamepad)
add_test(NAME autoplay.tutorial_fight_monkey COMMAND pebblor-autoplay --scene tutorial-fight --seeds 1-2 --monkey)
# A run continued from the menu at every map choice and at every stop of the keep's track, so that the keep's own
# state is read back from the saved run.
add_test(NAME autoplay.resumed_in_place COMMAND pebblor-autoplay --seeds 91162-91162 --resume)
# Two runs by gamepad with random presses that once stuck: on the hub's report with the book open over it and the
# focus left behind on the report, and in the room of keepsakes at the run's end.
add_test(NAME autoplay.gamepad_monkey_report COMMAND pebblor-autoplay --seeds 91549-91549 --gamepad --monkey)
add_test(NAME autoplay.gamepad_monkey_keepsakes COMMAND pebblor-autoplay --seeds 94078-94078 --gamepad --monkey)
# Two runs by gamepad that once stuck on a button that the focus cannot reach: passing up a die's upgrade that was too
# dear, and giving away a gear that cannot be passed up.
add_test(NAME autoplay.gamepad_upgrade_passed COMMAND pebblor-autoplay --seeds 150148-150148 --gamepad)
add_test(NAME autoplay.gamepad_gear_given COMMAND pebblor-autoplay --seeds 150182-150182 --gamepad)
# A run by gamepad that once stuck before a dealer whose first deal it could not afford, while the focus on the rows
# beside the screen went unseen.
add_test(NAME autoplay.gamepad_dealer_left COMMAND pebblor-autoplay --seeds 91620-91620 --unlocked --gamepad --monkey)
# A run by gamepad that once ran out of coins in the guardian's fight against the clock, and lingered over its result
# until the clock, still running, struck the dice and opened the guardian again over the room of keepsakes.
add_test(NAME autoplay.gamepad_guardian_lost COMMAND pebblor-autoplay --seeds 240054-240054 --gamepad)
# A run by gamepad with random presses that once stuck on a geode's upgrade: the pointer, left resting on its hold
# button, lit it as the focus would, and the player held the button that the pad's press never reached.
add_test(NAME autoplay.gamepad_monkey_geode COMMAND pebblor-autoplay --seeds 271269-271269 --gamepad --monkey)
# A run by gamepad with random presses that once stuck giving away a gear that cannot be passed up: the picks of the
# party's cards were taken for fruitless presses, and the focus was moved off each card before it was pressed.
add_test(NAME autoplay.gamepad_monkey_gear COMMAND pebblor-autoplay --seeds 276049-276049 --gamepad --monkey)
# A run by mouse, with the milestones part of the way, that once stayed a minute in the room of keepsakes: with a new
# keepsake held up, the player clicked the ones behind it, which answer nothing then, before putting it away.
add_test(NAME autoplay.partway_keepsakes COMMAND pebblor-autoplay --seeds 274031-274031 --partway)
# A first play by mouse with random clicks that once stuck in the guided run: a stray click had turned to the home
# screen just before a map lesson pointed at a stop, and the lesson held every way back to the map.
add_test(NAME autoplay.fresh_monkey_map_lesson COMMAND pebblor-autoplay --seeds 276485-276485 --fresh --monkey)
# A first play by pad closed by the pause menu's quit button, which the focus once could not reach: a lesson's message
# that came up behind the open menu took the pad's presses.
add_test(NAME autoplay.closed_under_a_message_by_pad COMMAND pebblor-autoplay --seeds 692041-692041 --fresh --close-at 35
                                                         --gamepad)
# A first play by mouse closed by the pause menu's quit button at the guided run's end, with a die's sheet open: the
# first Escape puts the sheet away, and the player once looked for the menu before pressing it again.
add_test(NAME autoplay.closed_with_a_die_sheet_open COMMAND pebblor-autoplay --seeds 103851-103851 --fresh
                                                        --close-at 52)
# The guided fight left at a lesson whose message stood under the die sheet: the sheet's tooltip once went over the
# board's cells, kept from the place above them by a challenge slot whose card had gone.
add_test(NAME autoplay.tutorial_fight_sheet_tooltip COMMAND pebblor-autoplay --scene tutorial-fight --leave-at 32
                                                        --seeds 692051-692051)
# A first play by pad whose lesson on patterns came up in a fight with a prize and an open die sheet: its message,
# narrowed at the screen's left edge below the prize, once reached down over the end of the dice's tray.
add_test(NAME autoplay.pattern_lesson_clear_of_the_tray COMMAND pebblor-autoplay --seeds 941020-941020 --fresh
                                                            --gamepad)
# A first play by pad that reaches the keep's throne room, whose card, its long words pushing the goal to the top of
# its well, once had its goal's first words touch the foot of the Claim badge with the pad's button in it.
add_test(NAME autoplay.claim_badge_clear_of_the_goal COMMAND pebblor-autoplay --seeds 953001-953001 --fresh --gamepad)
# The developer scenes, each driven through the mouse and the keys: every control once, and what it did. The
# destinations' finales, opened alone, are played as a run's fight is.
foreach(scene gallery screen-test tile-sandbox log-viewer route-editor showcase-turret showcase-launcher
        showcase-cycler showcase-spawner showcase-cast showcase-dash showcase-gun showcase-creature showcase-catalog
        showcase-meadow board board-objects board-objects-items tunnel planets figures run-setup compendium-1 compendium-2 compendium-3 compendium-4
        compendium-5 compendium-6 compendium-7 compendium-8 compendium-9 place-keep place-well place-orrery
        place-keep-fight place-well-fight place-orrery-fight)
  add_test(NAME autoplay.scene.${scene} COMMAND pebblor-autoplay --scene ${scene})
  set_tests_properties(autoplay.scene.${scene} PROPERTIES TIMEOUT 300)
endforeach()
# The memory held at the end of a run is left out of the comparison: it differs from one process to the next.
add_test(NAME autoplay.same_seed_same_digest
         COMMAND sh -c "a=$(\"$0\" --seeds 3-3 | head -1 | sed 's/ rss_mb=.*//') && b=$(\"$0\" --seeds 3-3 | head -1 | sed 's/ rss_mb=.*//') && echo \"$a\" && [ \"$a\" = \"$b\" ]"
                 $<TARGET_FILE:pebblor-autoplay>)
set_tests_properties(autoplay.mouse autoplay.gamepad autoplay.first_play_gamepad autoplay.left_at_a_lesson
                     autoplay.closed_at_a_lesson autoplay.tutorial_fight_closed autoplay.scene_tutorial_left
                     autoplay.scene_tutorial autoplay.scene_tutorial_gamepad autoplay.tutorial_fight
                     autoplay.tutorial_fight_gamepad autoplay.tutorial_fight_monkey autoplay.same_seed_same_digest
                     autoplay.gamepad_monkey_report autoplay.gamepad_monkey_keepsakes autoplay.gamepad_upgrade_passed
                     autoplay.gamepad_gear_given autoplay.gamepad_dealer_left autoplay.gamepad_guardian_lost
                     autoplay.gamepad_monkey_geode autoplay.gamepad_monkey_gear autoplay.partway_keepsakes
                     autoplay.fresh_monkey_map_lesson autoplay.closed_under_a_message_by_pad
                     autoplay.closed_with_a_die_sheet_open
                     autoplay.tutorial_fight_sheet_tooltip autoplay.pattern_lesson_clear_of_the_tray
                     autoplay.claim_badge_clear_of_the_goal
                     PROPERTIES TIMEOUT 2400)

# Damaged inputs for the loaders, and kills while saving; each checks the game's own reading and writing.
add_executable(pebblor-damaged-inputs tests/robustness/damaged_inputs.cpp tests/robustness/damage.cpp
                                      tests/support/user_input.cpp)
pebblor_test_sources(pebblor-damaged-inputs)
target_link_libraries(pebblor-damaged-inputs PRIVATE Fixtures Scenes)
target_compile_definitions(pebblor-damaged-inputs PRIVATE
                           PEBBLOR_SAMPLE_SAVE="${PROJECT_SOURCE_DIR}/tests/robustness/sample_slot.json")
add_test(NAME robustness.damaged_inputs COMMAND pebblor-damaged-inputs --cases 1-180 --jobs 3 --time-limit 120)
# Every field of a run in progress spoilt in its first two ways, and the first numbers in a third, each run continued
# and played on to its next map choice and through its end.
add_test(NAME robustness.damaged_saved_runs COMMAND pebblor-damaged-inputs --saved-runs --cases 0-49 --jobs 3
                                                  --time-limit 120)
# The same for runs saved inside a fight's, a quota's and a wheel's scene, each field in its first two ways.
add_test(NAME robustness.damaged_place_scenes COMMAND pebblor-damaged-inputs --place-scenes --cases 0-35 --jobs 3
                                                    --time-limit 180)
set_tests_properties(robustness.damaged_inputs robustness.damaged_saved_runs PROPERTIES TIMEOUT 600)
set_tests_properties(robustness.damaged_place_scenes PROPERTIES TIMEOUT 900)

add_executable(pebblor-save-kills tests/robustness/save_kills.cpp tests/support/user_input.cpp)
pebblor_test_sources(pebblor-save-kills)
target_link_libraries(pebblor-save-kills PRIVATE Fixtures Scenes)
target_compile_definitions(pebblor-save-kills PRIVATE
                           PEBBLOR_SAMPLE_SAVE="${PROJECT_SOURCE_DIR}/tests/robustness/sample_slot.json")
add_test(NAME robustness.save_kills COMMAND pebblor-save-kills --kills 24)
add_test(NAME robustness.save_kills_full_disk COMMAND pebblor-save-kills --kills 12 --full-disk --seed 2)
# Two copies started on one folder, as from two shortcuts: one saves, the other says why it does not.
add_test(NAME robustness.save_kills_two_copies COMMAND pebblor-save-kills --kills 16 --copies 2 --seed 3)
# A run ended as its last fight ends it, killed at each write that follows and at random moments after.
add_test(NAME robustness.save_kills_run_end COMMAND pebblor-save-kills --kills 16 --run-ends --seed 4)
set_tests_properties(robustness.save_kills robustness.save_kills_full_disk robustness.save_kills_two_copies
                     robustness.save_kills_run_end PROPERTIES TIMEOUT 600)
