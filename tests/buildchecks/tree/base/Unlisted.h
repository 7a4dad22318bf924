/*
 * Declares Unlisted, the function that Orphan calls and returns unchanged.
 */
#pragma once
int Unlisted();
