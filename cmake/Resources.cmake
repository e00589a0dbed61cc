# `assets` fills the resource directory beside the programs: the files shipped as they are, the
# fonts, and whatever the picture and sound builds add to it.
add_custom_target(assets ALL)

function(ship source destination)
  add_custom_command(OUTPUT ${RESOURCE_DIR}/${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCE_DIR}/${destination}
    DEPENDS ${source} COMMENT "Shipping ${destination}")
  set(shipped ${shipped} ${RESOURCE_DIR}/${destination} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources resources/*)
foreach(file ${files})
  ship(${PROJECT_SOURCE_DIR}/resources/${file} ${file})
endforeach()

# The house ads: each poster of art/ads on a page for each system, which links to the game in its store.
foreach(size 32050 320100 300250)
  file(READ art/ads/${size}.html adPoster)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS art/ads/${size}.html)
  foreach(system android iOS)
    string(TOUPPER ${system} SYSTEM)
    set(adLink ${PELLORAN_${SYSTEM}_PAGE})
    set(page html/${system}_${size}_ja.html)
    configure_file(art/ads/page.html ${GENERATED_DIR}/${page} @ONLY)
    ship(${GENERATED_DIR}/${page} ${page})
  endforeach()
endforeach()

set(fontDirectories /usr/share/fonts/opentype/mplus /usr/share/fonts/truetype/mplus)
find_file(REGULAR_FONT Mplus2-Medium.otf PATHS ${fontDirectories} REQUIRED)
find_file(BOLD_FONT Mplus2-Bold.otf PATHS ${fontDirectories} REQUIRED)
ship(${REGULAR_FONT} font/regular.otf)
ship(${BOLD_FONT} font/bold.otf)

add_custom_target(shipped-files DEPENDS ${shipped})
add_dependencies(assets shipped-files)
