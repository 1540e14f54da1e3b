#pragma once
// What tests ask of the program's windows without creating one: which are loaded, and unloading one.
#include "ui/forms/Form.h"

#include <vector>

template <class T> bool isLoaded()
{
    return FormLife::Find(typeid(T)) != nullptr;
}

// Unloads window class T if it is loaded; does not create it.
template <class T> void unload()
{
    if (FormLife* existing = FormLife::Find(typeid(T)))
        existing->Unload();
}

// The loaded main windows (every window but About), hidden ones included, in creation order.
inline std::vector<Form*> LoadedForms()
{
    std::vector<Form*> forms;
    for (FormLife* window : FormLife::All())
        if (auto* main = dynamic_cast<Form*>(window))
            forms.push_back(main);
    return forms;
}
