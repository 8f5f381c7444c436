// Gives moc the catcher of the tests.
#include "UrlCatcher.h"
