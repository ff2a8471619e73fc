# Packages the QML templates beside the programs, under their resource paths.
set(source ${CMAKE_SOURCE_DIR}/assets)
file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${source}
     ${source}/Controls/* ${source}/Scenes/* ${source}/Prefabs/*)
foreach(template IN LISTS templates)
    add_custom_command(
        OUTPUT ${EMBERWATCH_ASSETS_DIR}/${template}
        COMMAND ${CMAKE_COMMAND} -E copy ${source}/${template} ${EMBERWATCH_ASSETS_DIR}/${template}
        DEPENDS ${source}/${template}
        COMMENT "Packaging ${template}")
endforeach()
list(TRANSFORM templates PREPEND ${EMBERWATCH_ASSETS_DIR}/)
add_custom_target(templates DEPENDS ${templates})
