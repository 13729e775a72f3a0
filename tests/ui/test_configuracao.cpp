#include "JanelaTeste.h"
