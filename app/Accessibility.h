#pragma once

// Registers how a screen reader sees the window and its own kinds of controls: the window as a frame, the
// radio buttons and their panel as one group of radio buttons, the time picker as a spin button with its
// time as value, and an error box as an alert. Calling it again does nothing.
void InstallAccessibility();
