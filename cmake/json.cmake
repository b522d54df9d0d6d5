# exit13_json_string(OUT VALUE): VALUE as a JSON string, quoted, its \ and "
# escaped, for the scripts that write JSON (cmake/generate.cmake,
# cmake/facts.cmake). Their values are the records' and packaging/control's
# text, which holds no control character.
function(exit13_json_string out value)
	string(REPLACE "\\" "\\\\" value "${value}")
	string(REPLACE "\"" "\\\"" value "${value}")
	set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()
