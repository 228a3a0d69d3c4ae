# quobrel_couche(cible DOSSIER nom [SOURCES ...] [LIENS ...])
#
# One layer of the tree: a static library built from the current folder, whose
# headers are reached as "nom/x.h". Each library sees the headers of the
# libraries it links and no others: the include folder it exports holds only a
# link to its own folder. A layer that includes what it may not use fails to build.
function(quobrel_couche cible)
  cmake_parse_arguments(C "" "DOSSIER" "SOURCES;LIENS" ${ARGN})
  # A layer with nothing to compile yet only passes on what it links.
  if(C_SOURCES)
    add_library(${cible} STATIC ${C_SOURCES})
    set(portee PUBLIC)
  else()
    add_library(${cible} INTERFACE)
    set(portee INTERFACE)
  endif()
  set(inclusions ${CMAKE_BINARY_DIR}/inclusions/${cible})
  file(MAKE_DIRECTORY ${inclusions})
  if(NOT EXISTS ${inclusions}/${C_DOSSIER})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${inclusions}/${C_DOSSIER} SYMBOLIC)
  endif()
  target_include_directories(${cible} ${portee} ${inclusions})
  target_link_libraries(${cible} ${portee} ${C_LIENS})
endfunction()
