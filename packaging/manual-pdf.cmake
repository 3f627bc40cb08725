# Converts the manual to PDF with LibreOffice:
#   cmake -DSOFFICE=soffice -DSOURCE=docs/manual.html -DOUTPUT=.../tolvane5.pdf
#         [-DPICTURES=data/Help/tutorial/images] -P manual-pdf.cmake
# Does nothing when OUTPUT is newer than SOURCE and than every picture in PICTURES. LibreOffice runs with a profile of its own in a
# scratch folder, so it never touches the user's and can run beside other conversions.
cmake_minimum_required(VERSION 3.25)

foreach(name IN ITEMS SOFFICE SOURCE OUTPUT)
    if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "")
        message(FATAL_ERROR "manual-pdf: ${name} is not set")
    endif()
endforeach()
if(NOT SOFFICE OR NOT EXISTS "${SOFFICE}")
    message(FATAL_ERROR "manual-pdf: LibreOffice (soffice) was not found; it converts the manual "
                        "to PDF. Install libreoffice-writer-nogui and configure again.")
endif()
if(NOT EXISTS "${SOURCE}")
    message(FATAL_ERROR "manual-pdf: the manual's source ${SOURCE} is missing")
endif()
set(inputs "${SOURCE}")
if(DEFINED PICTURES AND NOT "${PICTURES}" STREQUAL "")
    file(GLOB pictures "${PICTURES}/*.png")
    list(APPEND inputs ${pictures})
endif()
set(up_to_date FALSE)
if(EXISTS "${OUTPUT}")
    set(up_to_date TRUE)
    foreach(input IN LISTS inputs)
        if(NOT "${OUTPUT}" IS_NEWER_THAN "${input}")
            set(up_to_date FALSE)
        endif()
    endforeach()
endif()
if(up_to_date)
    return()
endif()

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
get_filename_component(source_stem "${SOURCE}" NAME_WE)
string(RANDOM LENGTH 12 token)
set(work "${output_dir}/.manual-${token}")
file(MAKE_DIRECTORY "${work}")

# "HTML (StarWriter)" reads the page as a Writer document, so it is laid out on Letter pages
# with the margins of its @page rule rather than as one long web page.
execute_process(
    COMMAND "${SOFFICE}" "-env:UserInstallation=file://${work}/profile" --headless --norestore
            "--infilter=HTML (StarWriter)" --convert-to pdf:writer_pdf_Export
            --outdir "${work}" "${SOURCE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 120)
set(converted "${work}/${source_stem}.pdf")
if(NOT result EQUAL 0 OR NOT EXISTS "${converted}")
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "manual-pdf: LibreOffice did not convert ${SOURCE} (${result}):\n${out}${err}")
endif()
# Renamed into place, so a reader never sees half a file.
file(RENAME "${converted}" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
message(STATUS "manual-pdf: ${OUTPUT}")
