# The asset folder, which the game finds at ../share/tarnwick from its executable.
# `content` copies the files that are used as they are written; `assets` adds everything that is baked.

set(TARNWICK_ASSET_DIR ${PROJECT_BINARY_DIR}/share/tarnwick)

if(TARNWICK_BAKE)
    add_custom_target(content
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNWICK_ASSET_DIR}
        COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/content/assets -DTO=${TARNWICK_ASSET_DIR}
                -P ${CMAKE_CURRENT_LIST_DIR}/CopyContent.cmake
        COMMENT "Copying shaders and data")
    add_custom_target(assets ALL)
    add_dependencies(assets content)
else()
    file(CREATE_LINK ../release/share ${PROJECT_BINARY_DIR}/share SYMBOLIC)
endif()
