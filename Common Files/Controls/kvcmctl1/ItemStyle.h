#pragma once

// The style of navigation bar items and toolbar items.
enum ItemStyle {
    itmStandard = 0,
    itmDropDown = 1,
    itmSeparator = 2,
};
