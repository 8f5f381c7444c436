#pragma once
// Where a product of the family is installed and where its user data live.
// The installer records the installation folder under the product's
// registry key, value name and data scrambled; newer products keep their
// user data in a folder of their own under the user's data folder.
// Folders end with "/". Nothing here throws, except for a product number
// that has no record of constants (see ProductAppConst).

#include <string>

// The registry key of a product ("SOFTWARE\Talvik\Vertanix").
std::string ProductRegKey(int productNumber);
// The recorded installation folder, read from the user's hive, and from the
// machine's when the user's has none; "" when neither has one.
std::string ProductInstallFolder(int productNumber);
// The same with a trailing "/" when not empty.
std::string ProductInstallFolderSlash(int productNumber);
// Whether the installation folder is known and holds the product's program.
bool IsProductInstalled(int productNumber);
// The folder of the product's user data: for products from 13 up the
// product's data folder under the user's data folder (created with its
// parents when missing); for older products, or when that folder cannot be
// made, the installation folder, or the running program's folder when none
// is recorded.
std::string ProductDataFolder(int productNumber);

// The page of a help file as the program installs it: help is HTML, so a
// help name with another extension (".chm", ".hlp") stands for the page of
// the same name with ".html", then ".htm". The name as given when it is an
// existing ".html" or ".htm" file, else the first of those that exists; a
// relative name is taken in the program's folder. "" when no page exists.
std::string FindHelpPageFile(const std::string& helpFile);
