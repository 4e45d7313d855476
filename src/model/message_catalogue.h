// The program's message texts: titles, prompts and message-box styles.
#pragma once

#include <string>

struct MessageCatalogue {
};
