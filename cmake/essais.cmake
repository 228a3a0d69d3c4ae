# The test programs' CMake functions. Every screen test starts on one
# application, tests/commun/application_essai.h; the test support of every
# folder is in tests/commun/.
include(GoogleTest)
set(QUOBREL_ESSAIS ${CMAKE_SOURCE_DIR}/tests)

# quobrel_test(nom sources... [ECRAN] [LIBS libs...]): a GoogleTest program
# linked with commun, on the offscreen platform. ECRAN: its tests show widgets,
# under the screen tests' application for the whole run (main_gtest_ecran.cpp).
function(quobrel_test nom)
  cmake_parse_arguments(T "ECRAN" "" "LIBS" ${ARGN})
  add_executable(${nom} ${T_UNPARSED_ARGUMENTS})
  if(T_ECRAN)
    target_sources(${nom} PRIVATE ${QUOBREL_ESSAIS}/commun/main_gtest_ecran.cpp)
    target_link_libraries(${nom} PRIVATE commun GTest::gtest Qt6::Test ${T_LIBS})
  else()
    target_link_libraries(${nom} PRIVATE commun GTest::gtest GTest::gtest_main ${T_LIBS})
  endif()
  target_compile_definitions(${nom} PRIVATE
    DOSSIER_SOURCES="${CMAKE_SOURCE_DIR}" DOSSIER_APPLI_DEMO="${DOSSIER_APPLI}")
  gtest_discover_tests(${nom} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# quobrel_test_ecran(nom source [HORS_ECRAN] [DEMO] [LIBS libs...]): a QtTest
# program that drives screens, its file ending with QUOBREL_TEST_ECRAN(Classe).
# It runs under the test command's X server, or on the offscreen platform with
# HORS_ECRAN (enough where nothing is dragged); DEMO gives it the demo
# application folder to copy.
function(quobrel_test_ecran nom)
  cmake_parse_arguments(T "HORS_ECRAN;DEMO" "" "LIBS" ${ARGN})
  add_executable(${nom} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${nom} PRIVATE commun Qt6::Test ${T_LIBS})
  target_compile_definitions(${nom} PRIVATE
    DOSSIER_SOURCES="${CMAKE_SOURCE_DIR}" DOSSIER_APPLI_DEMO="${DOSSIER_APPLI}")
  if(T_HORS_ECRAN)
    add_test(NAME ${nom} COMMAND ${nom})
    set_tests_properties(${nom} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    # Each screen test gets an X server of its own (see sur_ecran.sh).
    add_test(NAME ${nom} COMMAND ${QUOBREL_ESSAIS}/sur_ecran.sh $<TARGET_FILE:${nom}>)
  endif()
  if(T_DEMO)
    add_dependencies(${nom} appli_demo)
  endif()
endfunction()
