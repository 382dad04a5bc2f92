# `cmake --install build/release --prefix <folder>` gives a game that runs from <folder>/bin.

install(TARGETS tarnwick RUNTIME DESTINATION bin)
install(DIRECTORY ${TARNWICK_ASSET_DIR} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/tarnwick)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/pictures DESTINATION share/doc/tarnwick/docs)

# The baked glyphs and sounds derive from these, and their licences ask for their notices to travel along.
foreach(package fonts-cardo fonts-dejavu-core musescore-general-soundfont-small)
    if(EXISTS /usr/share/doc/${package}/copyright)
        file(REAL_PATH /usr/share/doc/${package}/copyright notice)
        install(FILES ${notice} DESTINATION share/doc/tarnwick/notices RENAME ${package}.txt)
    else()
        install(CODE "message(WARNING \"Add the licence notice of ${package} before passing the game on\")")
    endif()
endforeach()
