# Runs `npm ci` in the web tree unless node_modules already came from this very
# lock file (scripts/record-lock.mjs writes its digest after every install), so
# several build trees and scripts/install-deps share one install.
file(SHA256 "${WEB_DIR}/package-lock.json" lock_digest)
set(recorded_file "${WEB_DIR}/node_modules/.tavren-lock-sha256")
set(recorded "")
if(EXISTS "${recorded_file}")
  file(STRINGS "${recorded_file}" recorded LIMIT_COUNT 1)
endif()
if(NOT recorded STREQUAL lock_digest)
  # The install's own scripts run `node` from PATH: the one the build found must be first.
  if(NODE_DIR)
    set(ENV{PATH} "${NODE_DIR}:$ENV{PATH}")
  endif()
  execute_process(
    COMMAND "${NPM}" ci --no-audit --no-fund
    WORKING_DIRECTORY "${WEB_DIR}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm ci failed in ${WEB_DIR}")
  endif()
endif()
file(TOUCH "${STAMP}")
