# A binary Debian package from the install rules: scripts/package.sh runs cpack on a build tree.
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in
               ${PROJECT_BINARY_DIR}/pacote/changelog @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/pacote/changelog.gz
  COMMAND gzip -9nfk ${PROJECT_BINARY_DIR}/pacote/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/pacote/changelog
  VERBATIM)
add_custom_target(ombrix_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/pacote/changelog.gz)

set(OMBRIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ombrix)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${OMBRIX_DOC_DIR})
install(FILES ${PROJECT_BINARY_DIR}/pacote/changelog.gz DESTINATION ${OMBRIX_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ombrix)
set(CPACK_PACKAGE_VENDOR Quelmar)
set(CPACK_PACKAGE_CONTACT "Quelmar <ombrix@quelmar.pt>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle lógico de sombrear números")
set(CPACK_PACKAGE_DESCRIPTION
    "Cada célula de uma grelha quadrada tem um número. Pinte células de preto de
modo que nenhum número se repita entre as células brancas de uma linha ou
coluna, que duas células pretas nunca se toquem e que todas as células brancas
formem uma só região. Puzzles com uma só solução em quatro tamanhos e quatro
níveis, dicas explicadas, jogos gravados (.obx) e livros em PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDFs embed Liberation Sans; Qt needs its platform plugins to open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
