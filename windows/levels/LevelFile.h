#pragma once
#include <functional>
#include <string>

class wxXmlNode;

// Both level tables read "ZorvLevel.xml" the same way: a UTF-8 document whose
// root's child elements each describe one level. Calls each for every such
// element in document order. False, with the shared loader's log line, when
// the file cannot be read or parsed, or is far larger or deeper than a level
// table.
bool forEachLevelElement(const std::wstring& path, const std::function<void(const wxXmlNode&)>& each);

// The module's file name in both resource folders.
inline const wchar_t* levelFileName() { return L"ZorvLevel.xml"; }
