#pragma once

#include <cstdint>

namespace orvanta {

// Why the save-changes prompt was raised, and so what follows Save or Don't Save.
namespace SaveContext {
inline constexpr int SystemSelect = 1; // New Box Design, System Select: a new design
inline constexpr int SpeakerSelect = 2;
inline constexpr int Close = 3;
inline constexpr int Quit = 4;
inline constexpr int OpenFile = 5;       // a document handed in is loaded
inline constexpr int ReceivedDriver = 6; // the driver database sent a driver to design
} // namespace SaveContext

// Answers of the save-changes prompt.
namespace NavAskAnswer {
inline constexpr int Cancel = 1;
inline constexpr int Save = 6;
inline constexpr int DontSave = 7;
} // namespace NavAskAnswer

// What the commands that leave the design do: ask first while it has unsaved changes, else go
// on at once.
void SaveChangesFirst(int context);

// The save-changes prompt, a sheet on the response window, and its answer. A Save that fails
// ends the chain as Cancel does, so nothing is lost.
void NavAskWind(int context);
void NavAskHandler(int userAction, int context);
void NavUserActionCancelMenu();

// The Save / Don't Save sheet (window 9) that the sibling programs ask for, and its answer:
// 1 Save, 2 Don't Save, then the driver database takes over; 3 Save, 4 Don't Save, then quit.
void NavAskSaveDontWnd();
void NavAskSaveDontWndHandler(std::int16_t result);

// A driver received from the database starts a new design: after the save-changes question where
// the design has unsaved changes, every window of the old design closes as on every other way
// out, and System Select opens for the driver.
void OpenSystemSelectForReceivedDriver();

// Closes the current design: the response window and the System Select window.
void ResposeWindowClose();

// Closes every design window, ending any sheet or dialog on them through its Cancel first.
void CloseWindows();

// Ends the program: tells the driver database to quit when fromMenu is 1, stores the response
// window's bounds, saves the preferences and exits with status 0.
void QuitMenuSelect(int fromMenu);

} // namespace orvanta
