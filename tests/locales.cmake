# Real locales for the number tests, compiled from the system's locale
# sources into the build tree (no root needed). The tests point LOCPATH at
# them, so the program reads them exactly as it reads a user's locale.
find_program(VELMORA_LOCALEDEF localedef REQUIRED)
set(VELMORA_TEST_LOCALE_DIR ${CMAKE_BINARY_DIR}/locales)
# Name as LANG spells it: source locale, then character set. Latin-1 French
# has its separators in a character set other than UTF-8.
set(VELMORA_TEST_LOCALES
  en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 ru_RU.UTF-8 sv_SE.UTF-8 pl_PL.UTF-8 cs_CZ.UTF-8
  it_IT.UTF-8 pt_BR.UTF-8 ps_AF.UTF-8 de_CH.UTF-8 fr_FR.ISO-8859-1)

set(velmora_locale_files)
foreach(name ${VELMORA_TEST_LOCALES})
  string(REPLACE "." ";" parts ${name})
  list(GET parts 0 source)
  list(GET parts 1 charset)
  set(folder ${VELMORA_TEST_LOCALE_DIR}/${name})
  add_custom_command(OUTPUT ${folder}/LC_NUMERIC
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_TEST_LOCALE_DIR}
    COMMAND ${VELMORA_LOCALEDEF} --no-archive -i ${source} -f ${charset} ${folder}
    COMMENT "Compiling the ${name} locale for the tests"
    VERBATIM)
  list(APPEND velmora_locale_files ${folder}/LC_NUMERIC)
endforeach()
add_custom_target(velmora_test_locales DEPENDS ${velmora_locale_files})

foreach(test base_formatting_test realspin_test caredit_test)
  add_dependencies(${test} velmora_test_locales)
  target_compile_definitions(${test} PRIVATE VELMORA_TEST_LOCALES="${VELMORA_TEST_LOCALE_DIR}")
endforeach()
