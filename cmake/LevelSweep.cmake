# Adds a test for each level of the catalogue and for a sample of the generated levels beyond it, in which the bot
# plays the level on several seeds.

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(sweep_attempts 5)
    set(sweep_wins 4)
    set(sweep_still_attempts 2)
    set(sweep_shortest_win 60)
    set(sweep_longest_fight 180)
else()
    # The slow builds look for errors, and leave the balance to the fast one.
    set(sweep_attempts 1)
    set(sweep_wins 0)
    set(sweep_still_attempts 1)
    # Their arithmetic rounds differently, so one seed's fight may run longer or shorter than the balance allows.
    set(sweep_shortest_win 0)
    set(sweep_longest_fight 100000)
endif()

set(catalogue_file ${PROJECT_SOURCE_DIR}/content/configs/LevelsConfig.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue_file})
file(READ ${catalogue_file} catalogue)
string(JSON level_count LENGTH "${catalogue}" LevelPresets)

# Every place of a generated segment, bonus and boss levels included, in the first segments and further on.
set(generated_sample 11 12 13 14 15 16 17 18 19 20 21 23 25 27 29 30 33 37 40 41 46 53 59 70 100)

set(sweep_levels)
foreach(level RANGE 1 ${level_count})
    list(APPEND sweep_levels ${level})
endforeach()
list(APPEND sweep_levels ${generated_sample})

foreach(level IN LISTS sweep_levels)
    set(name sweep_level_${level})
    set(script ${PROJECT_BINARY_DIR}/sweep/${name}.drive)
    configure_file(${PROJECT_SOURCE_DIR}/tests/scenarios/sweep/level.drive.in ${script} @ONLY)
    add_test(NAME scenario_${name} COMMAND dustward-drive ${script} --out ${PROJECT_BINARY_DIR}/shots/${name})
    set_tests_properties(scenario_${name} PROPERTIES TIMEOUT 900 LABELS "scenario;sweep")
endforeach()
