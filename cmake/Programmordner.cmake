# Assembles the program folder in the build tree: the executable and everything
# the program reads beside it. ./run.sh installs this folder.
set(VELTARO_PROGRAMMORDNER ${CMAKE_BINARY_DIR}/programm)
set(VELTARO_CHARTJS ${CMAKE_SOURCE_DIR}/node_modules/chart.js/dist/Chart.min.js)

file(GLOB_RECURSE VELTARO_DATEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
list(FILTER VELTARO_DATEN EXCLUDE REGEX ".*/data/hilfe/.*")

set(VELTARO_PDFS)
foreach(name Veltaro-Hilfe Eingabe-Hilfe)
    set(quelle ${CMAKE_SOURCE_DIR}/data/hilfe/${name}.html)
    set(ziel ${VELTARO_PROGRAMMORDNER}/${name}.pdf)
    add_custom_command(OUTPUT ${ziel}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTARO_PROGRAMMORDNER}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:veltaro_pdf> ${quelle} ${ziel}
        DEPENDS veltaro_pdf ${quelle}
        COMMENT "Hilfedokument ${name}.pdf")
    list(APPEND VELTARO_PDFS ${ziel})
endforeach()

add_custom_command(OUTPUT ${VELTARO_PROGRAMMORDNER}/.daten-kopiert
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTARO_PROGRAMMORDNER}/scripts
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${VELTARO_PROGRAMMORDNER}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELTARO_PROGRAMMORDNER}/hilfe
    COMMAND ${CMAKE_COMMAND} -E copy ${VELTARO_CHARTJS} ${VELTARO_PROGRAMMORDNER}/scripts/Chart.min.js
    COMMAND ${CMAKE_COMMAND} -E touch ${VELTARO_PROGRAMMORDNER}/.daten-kopiert
    DEPENDS ${VELTARO_DATEN} ${VELTARO_CHARTJS}
    COMMENT "Programmordner: Daten und Chart.min.js")

add_custom_target(programmordner ALL
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Veltaro> ${VELTARO_PROGRAMMORDNER}/
    DEPENDS Veltaro ${VELTARO_PDFS} ${VELTARO_PROGRAMMORDNER}/.daten-kopiert
    COMMENT "Programmordner: Veltaro")
