// The catalogue, and the spending of gems and hints. A purchase names its price, and is refused
// unless that is the catalogue's.
#pragma once

#include "local_server/request.h"

namespace local_server {

Routes StoreRoutes();

}  // namespace local_server
