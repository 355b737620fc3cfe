# The kinds of target in this project. Each is made of all the sources below one folder.

function(zarvane_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zarvane_library(<name> <folder> <libraries it stands on>...)
function(zarvane_library name folder)
    zarvane_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # CMake wants at least one file, and some programs are nothing but their main.cpp.
    add_library(${name} STATIC ${sources} ${CMAKE_CURRENT_LIST_FILE})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zarvane_program(<NAME> <folder> <libraries>...) builds bin/<NAME> from <folder>/main.cpp. The folder's
# other sources become the library <NAME>_parts, which tests can link.
function(zarvane_program name folder)
    zarvane_library(${name}_parts ${folder} ${ARGN})
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_parts)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# zarvane_helper(<NAME> <folder> <libraries>...) is a program that only the build runs, in helpers/.
function(zarvane_helper name folder)
    zarvane_program(${name} ${folder} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/helpers)
endfunction()

# zarvane_module(<NAME> <folder> <further sources>...) builds bin/<NAME>.so, which a program loads by name.
function(zarvane_module name folder)
    zarvane_sources(sources ${folder})
    add_library(${name} MODULE ${sources} ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# zarvane_tests(<folder> LINKS <libraries>... [NEEDS <programs and data that the tests run on>...])
function(zarvane_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;NEEDS")
    string(REPLACE "/" "_" name ${folder}_tests)
    zarvane_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} test_support GTest::gmock_main)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()
