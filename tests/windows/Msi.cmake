# The installer under Wine (msi_install.sh): a silent install into a fresh prefix of its own, the program
# started through its Start-menu shortcut, an upgrade to a higher version, and an uninstall that leaves
# nothing but the user's setting. Included from tests/windows/CMakeLists.txt, which defines WINDOWS_DIR,
# WINDOWS_BUILD and the windows fixture (windows_build makes lumenfold.msi). It skips (status 77, with the
# reason) when the toolchain, Wine, wixl or the Qt for Windows is not at hand.
add_test(NAME windows_msi COMMAND ${LUMENFOLD_BASH} ${WINDOWS_DIR}/msi_install.sh ${WINDOWS_BUILD})
# A prefix of its own, but Wine on two cores is slow enough that the Windows tests take turns.
set_tests_properties(windows_msi PROPERTIES FIXTURES_REQUIRED windows TIMEOUT 600 SKIP_RETURN_CODE 77
                                            RESOURCE_LOCK wine_prefix LABELS "e2e;windows")

# The program file's icon, version and manifest, read from lumenfold.exe (icoutils; no Wine needed).
add_test(NAME windows_msi_resources COMMAND ${LUMENFOLD_BASH} ${WINDOWS_DIR}/msi_resources.sh ${WINDOWS_BUILD})
set_tests_properties(windows_msi_resources PROPERTIES FIXTURES_REQUIRED windows TIMEOUT 60 SKIP_RETURN_CODE 77
                                                      LABELS "windows")
