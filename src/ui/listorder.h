#pragma once
// The order of the name list, a setting the settings panel shows in its two option buttons and
// the entry and search views read: it is kept here, so that it holds its value while the panel
// has never been opened, and the option buttons, once made, show it and change it.

namespace glim {

struct ListOrder {
    bool byNumber = false; // false: by name (the list read at start)
};

} // namespace glim
