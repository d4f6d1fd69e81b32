# Installing and packaging: the two programs in bin/, the desktop entry, the icon, the sample histories and
# the help page in the usual shared folders, and a Debian package of all of it (scripts/package.sh).
# An installed program keeps the user's data in the user's data folder, never in these folders.
install(FILES ${PROJECT_SOURCE_DIR}/data/sample/ssq.txt ${PROJECT_SOURCE_DIR}/data/sample/dlt.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/qorvel/sample)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/qorvel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/qorvel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/qorvel-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME qorvel.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Draw history analysis and ticket filtering for number lotteries")
set(CPACK_PACKAGE_DESCRIPTION
  "Keeps the draw history of number lotteries, computes indicators and user formulas per draw, shows
statistics, trend charts and dissections, proposes banker and kill numbers and filters the whole ticket
space into short lists. The interface is Chinese.")
set(CPACK_PACKAGE_CONTACT "Qorvel developers <qorvel@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The shared libraries are found by dpkg-shlibdeps; Qt's platform plugins and a Chinese font are loaded at
# run time, so nothing can compute them and they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk | fonts-wqy-microhei | fonts-arphic-uming")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
