# The desktop side and the Debian package.
#
# build/desktop holds what a desktop needs beside the program folder: the icon (drawn
# once as SVG, PNG sizes rendered here), the file type of table files, the launcher and
# the start script of the package. ./run.sh installs it for the user; the package
# installs it for everyone.
set(VELTARO_DESKTOP ${CMAKE_BINARY_DIR}/desktop)
set(VELTARO_PAKET_PROGRAMMORDNER /opt/veltaro)
set(VELTARO_PAKET_HILFSORDNER /usr/lib/veltaro)
set(VELTARO_SYMBOLGROESSEN 16 24 32 48 64 128 256)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(VELTARO_SYMBOL_SVG ${CMAKE_SOURCE_DIR}/paket/veltaro.svg)
set(VELTARO_SYMBOLE)
foreach(groesse ${VELTARO_SYMBOLGROESSEN})
    set(png ${VELTARO_DESKTOP}/icons/hicolor/${groesse}x${groesse}/apps/veltaro.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTARO_DESKTOP}/icons/hicolor/${groesse}x${groesse}/apps
        COMMAND ${RSVG_CONVERT} -w ${groesse} -h ${groesse} -o ${png} ${VELTARO_SYMBOL_SVG}
        DEPENDS ${VELTARO_SYMBOL_SVG}
        COMMENT "Symbol ${groesse}x${groesse}")
    set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS veltaro-${groesse}.png)
    list(APPEND VELTARO_SYMBOLE ${png})
endforeach()
# The windows carry the same icon.
qt_add_resources(veltaro_gui veltaro_symbol PREFIX /symbol FILES ${VELTARO_SYMBOLE})

configure_file(${VELTARO_SYMBOL_SVG} ${VELTARO_DESKTOP}/icons/hicolor/scalable/apps/veltaro.svg COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/paket/veltaro-mime.xml ${VELTARO_DESKTOP}/mime/packages/veltaro.xml COPYONLY)
set(PROGRAMMORDNER ${VELTARO_PAKET_PROGRAMMORDNER})
set(HILFSORDNER ${VELTARO_PAKET_HILFSORDNER})
configure_file(${CMAKE_SOURCE_DIR}/paket/veltaro.in ${VELTARO_DESKTOP}/veltaro @ONLY)
# The package's launcher: the command veltaro, which chooses the user's folder itself.
add_custom_command(OUTPUT ${VELTARO_DESKTOP}/applications/veltaro.desktop
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/starter.sh schreibe veltaro ${VELTARO_PAKET_PROGRAMMORDNER}
            ${VELTARO_DESKTOP}/applications/veltaro.desktop
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/starter.sh ${CMAKE_SOURCE_DIR}/paket/veltaro.desktop.in
    COMMENT "Starter veltaro.desktop")
add_custom_target(desktop ALL DEPENDS ${VELTARO_SYMBOLE} ${VELTARO_DESKTOP}/applications/veltaro.desktop)

# --- The Debian package: cpack -G DEB in the build folder ---
# Paths are relative to the root of the target system.
install(TARGETS Veltaro RUNTIME DESTINATION opt/veltaro)
install(DIRECTORY ${VELTARO_PROGRAMMORDNER}/ DESTINATION opt/veltaro
    PATTERN Veltaro EXCLUDE
    PATTERN .daten-kopiert EXCLUDE)
install(PROGRAMS ${VELTARO_DESKTOP}/veltaro DESTINATION usr/bin)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/tools/installiere.sh DESTINATION usr/lib/veltaro)
install(FILES ${VELTARO_DESKTOP}/applications/veltaro.desktop DESTINATION usr/share/applications)
install(DIRECTORY ${VELTARO_DESKTOP}/icons/ DESTINATION usr/share/icons)
install(FILES ${VELTARO_DESKTOP}/mime/packages/veltaro.xml DESTINATION usr/share/mime/packages)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Nordelk)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Blutwerte erfassen und als Verlaufsdiagramm ansehen")
set(CPACK_PACKAGE_DESCRIPTION "Veltaro hält die Ergebnisse der eigenen Blutuntersuchungen fest: Messwert, \
Einheit und Referenzbereich jeder Untersuchung, Werte außerhalb des Bereichs rot markiert, Erklärungen \
zu Laborwerten und Abkürzungen, und für jeden Wert ein Verlaufsdiagramm im Browser.")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Nordelk <veltaro@nordelk.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the font that stands in for Verdana; German Qt dialogs and the
# browser launch for the charts are welcome.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
