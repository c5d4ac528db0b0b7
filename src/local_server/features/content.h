// The requests that are answered from the starting data alone, and the connection's own two.
#pragma once

#include "local_server/request.h"

namespace local_server {

Routes ContentRoutes();

}  // namespace local_server
