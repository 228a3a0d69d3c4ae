# The test programs' CMake functions. Every screen test starts on one
# application (tests/commun/application_essai.h); the test support of every
# folder is in tests/commun/.
include(GoogleTest)
set(QUOBREL_ESSAIS ${CMAKE_SOURCE_DIR}/tests)
# Seconds a test run by sur_ecran.sh gets: well above its longest run on a
# loaded machine, under ctest's own 1500, so that a hung one is killed (and
# sur_ecran.sh ends its server and programs) before anyone gives up on ctest.
set(QUOBREL_DELAI_ECRAN 600)

# What every test program has: the source and demo folders' paths, the test
# support. AIDE_BASE: the path of the second program of the tests that need two
# processes on one file; DEMO: the demo application folder built before it.
function(quobrel_essai_commun nom aide_base demo)
  target_link_libraries(${nom} PRIVATE commun Qt6::Test)
  target_compile_definitions(${nom} PRIVATE
    DOSSIER_SOURCES="${CMAKE_SOURCE_DIR}" DOSSIER_APPLI_DEMO="${DOSSIER_APPLI}")
  if(aide_base)
    target_compile_definitions(${nom} PRIVATE AIDE_BASE="$<TARGET_FILE:aide_base>")
    add_dependencies(${nom} aide_base)
  endif()
  if(demo)
    add_dependencies(${nom} appli_demo)
  endif()
endfunction()

# quobrel_test(nom sources... [ECRAN] [AIDE_BASE] [DEMO] [LIBS libs...]): a
# GoogleTest program, on the offscreen platform. ECRAN: its tests show widgets,
# under the screen tests' application for the whole run (main_gtest_ecran.cpp).
function(quobrel_test nom)
  cmake_parse_arguments(T "ECRAN;AIDE_BASE;DEMO" "" "LIBS" ${ARGN})
  add_executable(${nom} ${T_UNPARSED_ARGUMENTS})
  if(T_ECRAN)
    target_sources(${nom} PRIVATE ${QUOBREL_ESSAIS}/commun/main_gtest_ecran.cpp)
  else()
    target_link_libraries(${nom} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${nom} PRIVATE GTest::gtest ${T_LIBS})
  quobrel_essai_commun(${nom} "${T_AIDE_BASE}" "${T_DEMO}")
  gtest_discover_tests(${nom} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# quobrel_test_ecran(nom source [HORS_ECRAN] [AIDE_BASE] [DEMO] [LIBS libs...]):
# a QtTest program that drives screens, its file ending with
# QUOBREL_TEST_ECRAN(Classe). It runs under an X server of its own
# (sur_ecran.sh), or on the offscreen platform with HORS_ECRAN (enough where
# nothing is dragged).
function(quobrel_test_ecran nom)
  cmake_parse_arguments(T "HORS_ECRAN;AIDE_BASE;DEMO" "" "LIBS" ${ARGN})
  add_executable(${nom} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${nom} PRIVATE ${T_LIBS})
  quobrel_essai_commun(${nom} "${T_AIDE_BASE}" "${T_DEMO}")
  if(T_HORS_ECRAN)
    add_test(NAME ${nom} COMMAND ${nom})
    set_tests_properties(${nom} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    # Tests run side by side never share the pointer, the focus or the active window.
    add_test(NAME ${nom} COMMAND ${QUOBREL_ESSAIS}/sur_ecran.sh $<TARGET_FILE:${nom}>)
    set_tests_properties(${nom} PROPERTIES TIMEOUT ${QUOBREL_DELAI_ECRAN})
  endif()
endfunction()
