// The entry of every document drawn inside the shell.
import { RootLayout } from "../app/layout";
import { mount } from "./mount";

mount("shell", RootLayout);
