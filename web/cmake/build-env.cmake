# Writes the build-time settings the bundle depends on, rewriting the file only
# when a value changed, so a changed setting (and only that) rebuilds the bundle.
set(content "")
foreach(name IN ITEMS NEXT_PUBLIC_TAVREN_API_URL NEXT_PUBLIC_FEATURE_CHAT)
  if(DEFINED ENV{${name}})
    string(APPEND content "${name}=$ENV{${name}}\n")
  else()
    string(APPEND content "${name} unset\n")
  endif()
endforeach()
file(WRITE "${OUT}.new" "${content}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
