/*
 * Declares PairWindow; PairWindow.cpp includes it by path, PairCore by bare name.
 */
#pragma once
int PairWindow();
