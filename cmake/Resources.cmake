# The application's built-in resources beside the game: the UI packages (content/ui/FGUI/*.json)
# under resources/FGUI/ with their pictures, and the game's font under resources/Fonts/ with the
# name the UI toolkit resolves for "Fonts/JCYT600WNoCn" (a TrueType collection from Debian's
# fonts-wqy-microhei).
set(GAME_RESOURCES_DIR ${CMAKE_BINARY_DIR}/app/resources)
set(GAME_FONT_SOURCE /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH "The font file shipped as JCYT600WNoCn")

file(GLOB GAME_UI_PACKAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/ui/FGUI/*.json)
set(GAME_RESOURCE_OUTPUTS "")
foreach(pkg ${GAME_UI_PACKAGES})
  get_filename_component(pkg_name ${pkg} NAME)
  set(out ${GAME_RESOURCES_DIR}/FGUI/${pkg_name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_RESOURCES_DIR}/FGUI
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pkg} ${out}
    DEPENDS ${pkg}
    COMMENT "UI package ${pkg_name}" VERBATIM)
  list(APPEND GAME_RESOURCE_OUTPUTS ${out})
endforeach()

# The packages' pictures: each image item's picture is "FGUI/<Package>/<Item>.png" beside the
# package's file. Their sources are SVG (content/ui/FGUI/<Package>/<Item>.svg), rendered at their
# own size with rsvg-convert (librsvg2-bin); a PNG source is copied as it is.
find_program(RSVG_CONVERT rsvg-convert)
file(GLOB GAME_UI_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/ui/FGUI/*/*.svg ${CMAKE_SOURCE_DIR}/content/ui/FGUI/*/*.png)
if(GAME_UI_ART AND NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) is missing: the window will draw no UI pictures")
endif()
foreach(art ${GAME_UI_ART})
  get_filename_component(art_dir ${art} DIRECTORY)
  get_filename_component(art_pkg ${art_dir} NAME)
  get_filename_component(art_name ${art} NAME_WE)
  get_filename_component(art_ext ${art} EXT)
  set(out ${GAME_RESOURCES_DIR}/FGUI/${art_pkg}/${art_name}.png)
  if(art_ext STREQUAL ".png")
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_RESOURCES_DIR}/FGUI/${art_pkg}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${art} ${out}
      DEPENDS ${art} VERBATIM)
  elseif(RSVG_CONVERT)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_RESOURCES_DIR}/FGUI/${art_pkg}
      COMMAND ${RSVG_CONVERT} --format=png --output=${out} ${art}
      DEPENDS ${art}
      COMMENT "UI picture ${art_pkg}/${art_name}" VERBATIM)
  else()
    continue()
  endif()
  list(APPEND GAME_RESOURCE_OUTPUTS ${out})
endforeach()

# Plain resource files (the SDK's non-secret settings asset).
file(GLOB GAME_PLAIN_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/resources/*)
foreach(res ${GAME_PLAIN_RESOURCES})
  get_filename_component(res_name ${res} NAME)
  set(out ${GAME_RESOURCES_DIR}/${res_name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_RESOURCES_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${res} ${out}
    DEPENDS ${res}
    COMMENT "Resource ${res_name}" VERBATIM)
  list(APPEND GAME_RESOURCE_OUTPUTS ${out})
endforeach()

if(EXISTS ${GAME_FONT_SOURCE})
  set(font_out ${GAME_RESOURCES_DIR}/Fonts/JCYT600WNoCn.ttc)
  add_custom_command(OUTPUT ${font_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_RESOURCES_DIR}/Fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GAME_FONT_SOURCE} ${font_out}
    DEPENDS ${GAME_FONT_SOURCE}
    COMMENT "Font JCYT600WNoCn" VERBATIM)
  list(APPEND GAME_RESOURCE_OUTPUTS ${font_out})
else()
  message(WARNING "The game font ${GAME_FONT_SOURCE} is missing (Debian package fonts-wqy-microhei); "
                  "the game will run without its font")
endif()

add_custom_target(resources ALL DEPENDS ${GAME_RESOURCE_OUTPUTS})
