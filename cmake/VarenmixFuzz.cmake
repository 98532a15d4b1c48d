# varenmix_add_fuzzer(<name> SOURCES <harness.cpp...> LIBS <targets...> CORPUS <dir>)
#
# Every harness defines LLVMFuzzerTestOneInput. With VARENMIX_FUZZ on (clang)
# it becomes a libFuzzer binary <name>. In every build it is also linked with
# a small replay driver and registered with CTest, which feeds it each file of
# the seed corpus, so the corpus stays a regression test.
function(varenmix_add_fuzzer name)
    cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${name}_corpus COMMAND ${name}_replay ${F_CORPUS})
    if(VARENMIX_FUZZ)
        # The libraries in F_LIBS are already instrumented: VARENMIX_FUZZ
        # compiles every target with the coverage hooks (top CMakeLists.txt).
        add_executable(${name} ${F_SOURCES})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name} PRIVATE ${F_LIBS})
    endif()
endfunction()
