option(KEST_PCH "Precompile the headers most sources of a target include" ON)

# Nearly every source parses the same 100,000 lines of the standard library and Qt before its own;
# each target precompiles them once. The project's own headers stay out: a source's private helper may
# share a name with a function of a header it does not include. A target gets only what its layer may
# include, so logic targets never see Qt Widgets.
set(KEST_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <functional>
  <limits> <map> <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <system_error>
  <unordered_map> <utility> <vector>)
set(KEST_PCH_QT <QColor> <QFont> <QImage> <QPainter> <QPainterPath> <QString>)
set(KEST_PCH_FORMS <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit>
  <QListWidget> <QPushButton> <QVBoxLayout> <QWidget>)

# A precompiled header is cached only with these sloppiness settings (gcc also wants the header named
# in its preprocessed output); set here, so every build that runs through ccache has them.
if(KEST_PCH)
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$")
      set(CMAKE_${lang}_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A shared precompiled header GCC cannot use would be parsed again silently in every batch.
    add_compile_options(-fpch-preprocess -Winvalid-pch)
  endif()
endif()

# kest_precompile(<target> [QT] [FORMS] [TEST] [BENCH]): the standard library, with QT the Qt headers
# that drawing uses, with FORMS those of windows, with TEST or BENCH the test or benchmark framework.
# Outside windows Qt's keywords are off: the precompiled Qt headers reach sources that never included
# them, and a variable may be named slots.
function(kest_precompile target)
  cmake_parse_arguments(K "QT;FORMS;TEST;BENCH" "" "" ${ARGN})
  set_property(TARGET ${target} PROPERTY KEST_PCH_QT ${K_QT})
  if(K_QT AND NOT K_FORMS)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  endif()
  if(NOT KEST_PCH)
    return()
  endif()
  set(headers ${KEST_PCH_STD})
  if(K_TEST)
    list(PREPEND headers <gtest/gtest.h>)
  endif()
  if(K_BENCH)
    list(PREPEND headers <benchmark/benchmark.h>)
  endif()
  if(K_QT OR K_FORMS)
    list(APPEND headers ${KEST_PCH_QT})
  endif()
  if(K_FORMS)
    list(APPEND headers ${KEST_PCH_FORMS})
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} PRIVATE ${headers})
    return()
  endif()
  # Targets of one kind share one precompiled header: building it costs as much as compiling a batch,
  # and most targets have only one or two batches. GCC uses a header only where the position-independent
  # flavour and the keyword macro match, so these are part of the kind (-Winvalid-pch guards the rest).
  get_target_property(type ${target} TYPE)
  set(holder kest_pch)
  foreach(flag QT FORMS TEST BENCH)
    if(K_${flag})
      string(TOLOWER "${holder}_${flag}" holder)
    endif()
  endforeach()
  if(type STREQUAL "EXECUTABLE")
    set(holder ${holder}_pie)
  endif()
  if(NOT TARGET ${holder})
    add_library(${holder} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_holder.cpp)
    target_precompile_headers(${holder} PRIVATE ${headers})
    # Every target links Qt, whose usage requirements end the flags with -fPIC; so must the holder's.
    target_link_libraries(${holder} PRIVATE Qt6::Core)
    if(K_QT OR K_FORMS)
      target_link_libraries(${holder} PRIVATE Qt6::Gui)
    endif()
    if(K_FORMS)
      target_link_libraries(${holder} PRIVATE Qt6::Widgets)
    elseif(K_QT)
      target_compile_definitions(${holder} PRIVATE QT_NO_KEYWORDS)
    endif()
    if(K_TEST)
      target_link_libraries(${holder} PRIVATE GTest::gtest)
    endif()
    if(K_BENCH)
      target_link_libraries(${holder} PRIVATE benchmark::benchmark)
      kest_uninstrumented(${holder})
    endif()
    if(type STREQUAL "EXECUTABLE")
      set_target_properties(${holder} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${holder} PRIVATE -fPIE)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# kest_precompile_like(<target> <library> TEST|BENCH): a test or benchmark program of a library gets
# the library's headers.
function(kest_precompile_like target library kind)
  set(qt "")
  if(library MATCHES "_forms$")
    set(qt FORMS)
  elseif(TARGET ${library})
    get_target_property(uses_qt ${library} KEST_PCH_QT)
    if(uses_qt)
      set(qt QT)
    endif()
  endif()
  kest_precompile(${target} ${qt} ${kind})
endfunction()

# One library target per source folder; its forms/ subfolder is a separate target.
# kest_library(<target> <folder under src> [QT] [SUBDIRS folders...] [DEPS targets...] [FORMS_DEPS targets...])
# SUBDIRS are concern folders of the same library (model/plan_file, model/outline...); QT says most of
# its sources draw with Qt, whose headers it then precompiles.
function(kest_library target folder)
  cmake_parse_arguments(K "QT" "" "SUBDIRS;DEPS;FORMS_DEPS" ${ARGN})
  set(globs ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(sub ${K_SUBDIRS})
    list(APPEND globs ${CMAKE_SOURCE_DIR}/src/${folder}/${sub}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  # A program's main.cpp sits in its folder but belongs to the program, not the library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  # A folder that holds no sources yet has no target: its dependants link past it.
  set(deps "")
  foreach(dep ${K_DEPS})
    if(TARGET ${dep} OR dep MATCHES "::")
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${deps})
  if(K_QT)
    kest_precompile(${target} QT)
  else()
    kest_precompile(${target})
  endif()
  file(GLOB form_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/forms/*.cpp)
  if(form_sources)
    add_library(${target}_forms STATIC ${form_sources})
    set_target_properties(${target}_forms PROPERTIES AUTOMOC ON)
    set(form_deps "")
    foreach(dep ${K_FORMS_DEPS})
      if(TARGET ${dep} OR dep MATCHES "::")
        list(APPEND form_deps ${dep})
      endif()
    endforeach()
    target_link_libraries(${target}_forms PUBLIC ${target} Qt6::Widgets ${form_deps})
    kest_precompile(${target}_forms FORMS)
  endif()
endfunction()

# kest_tests(<target> <folder under tests> DEPS targets...): one GoogleTest program per folder.
function(kest_tests target folder)
  cmake_parse_arguments(K "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${K_DEPS} test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    KEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KEST_PROGRAM_FOLDER="${KEST_PROGRAM_FOLDER}")
  list(GET K_DEPS 0 library)
  kest_precompile_like(${target} ${library} TEST)
  add_test(NAME ${target} COMMAND ${target} --gtest_shuffle)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The sanitized build compiles the benchmarks only to keep them building; they are run from an optimised
# build. Uninstrumented, they compile in about half the time and still link the sanitizers' runtime.
# Without line tables too: nothing reads a stack trace of a program that is only compiled here.
function(kest_uninstrumented target)
  if(KEST_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all -g0)
  endif()
endfunction()

# kest_bench(<target> <sources...> DEPS targets...)
function(kest_bench target)
  cmake_parse_arguments(K "" "" "DEPS" ${ARGN})
  add_executable(${target} ${K_UNPARSED_ARGUMENTS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${K_DEPS} benchmark::benchmark benchmark::benchmark_main)
  list(GET K_DEPS 0 library)
  kest_precompile_like(${target} ${library} BENCH)
  kest_uninstrumented(${target})
  add_dependencies(benchmarks ${target})
endfunction()
