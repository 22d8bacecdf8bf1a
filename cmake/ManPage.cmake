# cmake -DPROGRAM=FILE -DNAME=NAME -DSECTION=N -DSUMMARY=TEXT -DVERSION=V [-DEXTRA=FILE] -DOUT=FILE -P ManPage.cmake
# Writes a man page from what PROGRAM --help prints: NAME with SUMMARY, the usage text as it
# stands under SYNOPSIS, then the sections of EXTRA (roff, written by hand) if given.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${NAME} --help failed (${status}): ${err}")
endif()
# roff: a backslash is written \e; a line that starts with a dot or an apostrophe is text.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(TOUPPER "${NAME}" title)
set(page ".TH ${title} ${SECTION} \"\" \"${NAME} ${VERSION}\"\n")
string(APPEND page ".SH NAME\n${NAME} \\- ${SUMMARY}\n")
string(APPEND page ".SH SYNOPSIS\n.nf\n${help}.fi\n")
if(EXTRA)
  file(READ ${EXTRA} extra)
  string(APPEND page "${extra}")
endif()
file(WRITE ${OUT}.tmp "${page}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
