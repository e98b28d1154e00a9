# The world's pictures: content/sprites/*.svg and content/sprites/templates/*.svg (texture keys;
# content/art/world_art.py writes them) rendered to PNG with rsvg-convert (librsvg2-bin) at the
# same place in the generated content, where the packer puts them in the "sprites" bundle (the
# pictures named like a template, in the templates bundle beside it). An SVG's data-scale renders it larger than
# its width and height say; the side entry written beside the PNG keeps the size sprites count in.
# A PNG in content/sprites/ is packed as it is. Sets SPRITES_MADE (the rendered files).
find_program(RSVG_CONVERT rsvg-convert)
file(GLOB GAME_SPRITE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/sprites/*.svg
  ${CMAKE_SOURCE_DIR}/content/sprites/templates/*.svg)
set(SPRITES_MADE "")
if(GAME_SPRITE_SOURCES AND NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) is missing: the world will be drawn as placeholders")
  return()
endif()
foreach(svg ${GAME_SPRITE_SOURCES})
  get_filename_component(name ${svg} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/content ${svg})
  get_filename_component(rel_dir ${rel} DIRECTORY)
  set(out ${GENERATED_CONTENT}/${rel_dir}/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DSVG=${svg} -DOUT=${out} -DRSVG=${RSVG_CONVERT} -P ${CMAKE_SOURCE_DIR}/cmake/RenderSprite.cmake
    DEPENDS ${svg} ${CMAKE_SOURCE_DIR}/cmake/RenderSprite.cmake
    COMMENT "World picture ${name}" VERBATIM)
  list(APPEND SPRITES_MADE ${out})
endforeach()

# A picture whose source was removed or renamed would still be packed from an older build tree
# (and clash with its new name): drop rendered files that no source makes any more.
file(GLOB _rendered ${GENERATED_CONTENT}/sprites/*.png ${GENERATED_CONTENT}/sprites/templates/*.png)
foreach(png ${_rendered})
  list(FIND SPRITES_MADE ${png} _made)
  if(_made EQUAL -1)
    string(REGEX REPLACE "\\.png$" ".json" _side ${png})
    file(REMOVE ${png} ${_side})
  endif()
endforeach()
