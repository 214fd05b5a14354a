# Copies each default file of an installation into the program folder when
# the folder does not have it yet, so a user's own settings survive a rebuild.
# A ".in" file has @PROGRAM_FOLDER@ replaced by the folder's path.
file(GLOB_RECURSE defaults RELATIVE ${SRC} ${SRC}/*)
foreach(f ${defaults})
  string(REGEX REPLACE "\\.in$" "" target ${f})
  if(NOT EXISTS ${DST}/${target})
    get_filename_component(dir ${DST}/${target} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    if(f MATCHES "\\.in$")
      set(PROGRAM_FOLDER ${DST})
      configure_file(${SRC}/${f} ${DST}/${target} @ONLY NEWLINE_STYLE CRLF)
    else()
      file(COPY ${SRC}/${f} DESTINATION ${dir})
    endif()
  endif()
endforeach()
