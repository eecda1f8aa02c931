package com.tessaly.ironbloom;

/** An activity with none of the methods that the library calls. */
public class BareActivity {}
