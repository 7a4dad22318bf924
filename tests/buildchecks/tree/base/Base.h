/*
 * Declares Base, included by Hidden, Leaf, Mid, Top and Spelled.
 */
#pragma once
int Base();
